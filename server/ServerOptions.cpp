/*
 * Takes both folders from macros and the clock from system time.
 */
#include "server/ServerOptions.h"

#include <ctime>

namespace server {

ServerOptions::ServerOptions()
    : contentFolder(PAWFALL_CONTENT_DIR), servedFolder(PAWFALL_SERVED_DIR), clock([] { return std::time(nullptr); }) {}

}  // namespace server
