#pragma once

#include <string>

#include "popups/PopUp.h"

namespace vodezeri {

// Two lines between the two sad characters, and a button that closes the popup and asks for another try.
class RetryPopUp : public PopUp {
public:
    void LoadContent() override;

protected:
    RetryPopUp(PopUpId id, std::string firstLine, std::string secondLine, std::string caption);

private:
    std::string firstLine_;
    std::string secondLine_;
    std::string caption_;
};

}  // namespace vodezeri
