/*
 * Runs SoftwareGl::Names over sample renderer strings and checks which ones it reports as software
 * renderers.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "platform/sdl/SoftwareGl.h"

namespace zorvane {
namespace {

TEST(SoftwareGlTest, MesasRasterisersAreToldFromGpusThatAlsoNameLlvm) {
  struct Case {
    std::string_view glRenderer;
    bool software;
  };
  // The fourth string contains "LLVM 15.0.6" and the fifth "Mesa", yet both must give false, so
  // matching either word alone fails here.
  for (const Case& c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
                        Case{"Mesa X11 Software Rasterizer", true},
                        Case{"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
                        Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                        Case{"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false}}) {
    EXPECT_EQ(SoftwareGl::Names(c.glRenderer), c.software) << c.glRenderer;
  }
}

}  // namespace
}  // namespace zorvane
