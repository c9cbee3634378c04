// libFuzzer target for the recording reader: any bytes, no crash, and every rule of
// checkRecordingReader holds.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "recording_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string broken =
      gloam::checkRecordingReader({reinterpret_cast<const char*>(data), size});
  if (!broken.empty()) {
    std::fprintf(stderr, "recording reader: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
