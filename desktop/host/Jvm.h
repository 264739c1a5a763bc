#pragma once

#include "desktop/host/Shell.h"

// The process's one Java VM, with the Java side on its class path. A VM cannot be made twice, so it is never stopped.
namespace desktop::jvm {

enum class JniChecks { Off, On };

// Starts the VM and has it load the library; later calls do nothing. Throws std::runtime_error when either fails.
void Start(JniChecks checks);

// Where the Java side's requests go; without a shell they are dropped. Waits for the calls that the old one is in.
void SetShell(Shell* shell);

}  // namespace desktop::jvm
