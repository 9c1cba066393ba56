// Media for a full install in which every command that the install runs is a script of the
// test's own, which then runs the real program.
#pragma once

#include <functional>
#include <string>

namespace vyr::test {

inline constexpr char kWrappedMedia[] = "/tmp/media";

// The script that takes the place of the program `name`, whose real one is `real`.
using Wrapper = std::function<std::string(const std::string& name, const std::string& real)>;

// Makes the media in kWrappedMedia and puts a wrapper in the place of the package tool, the
// account tools and the instance programs of the media.
void wrapInstallCommands(const Wrapper& wrapper);

}  // namespace vyr::test
