/*
 * Holds the version string that install_platform_services hands to the update check.
 */
#pragma once

namespace hf::app {
inline constexpr const char* kVersion = "0.1.0";
}
