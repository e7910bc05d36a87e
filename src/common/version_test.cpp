#include "common/version.h"

#include <gtest/gtest.h>

namespace ej {
namespace {

TEST(VersionTest, VAndFourNumbers) {
  EXPECT_EQ(FormatVersion(1, 0, 0, 26), "v1.0.0.26");
  EXPECT_EQ(FormatVersion(0, 0, 0, 0), "v0.0.0.0");  // a build without a version
  EXPECT_EQ(FormatVersion(65535, 12, 3, 4), "v65535.12.3.4");
  EXPECT_EQ(VersionText(), "v" EJ_PROJECT_VERSION ".0") << "this build's project version";
}

}  // namespace
}  // namespace ej
