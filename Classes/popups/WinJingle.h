#pragma once

#include "DataManagers/GameUtil.h"

namespace vodezeri {

// The fanfare of the team whose machine is being played.
inline const char* TeamWinJingle() {
    return GameUtil::GetInstance().GetMachineID().starts_with(kDorv) ? "slotsWin3_dorv.wav" : "slotsWin3_zel.wav";
}

}  // namespace vodezeri
