// The build folder of the road tests' program, kept out of RoadTest.h so that the header stands alone.

#include "tests/app/compose/RoadTest.h"

namespace Testing {

std::string RoadTest::ShippedPackage() { return std::string(HOUSE_GENERATED_ASSETS_DIR) + "/StreamingAssets"; }

} // namespace Testing
