#pragma once

namespace content {

// "EquipmentTest": an equipment screen on its own (the screen of content/prefabs/UI/Equipment.h
// in a canvas "EquipmentCanvas", with the event system), over the owned items of kSeeds, none
// equipped: three cannons, two sails and a hull.
struct EquipmentTest {
    static constexpr const char* kSceneName = "EquipmentTest";
    static constexpr const char* kScreen = "EquipmentScreen";
    static constexpr const char* kSeeds[] = {
        "00000000-0000-4000-8000-000000000001%1%0%0%1%0%False",
        "00000000-0000-4000-8000-000000000002%1%1%1%2%0%False",
        "00000000-0000-4000-8000-000000000003%1%2%2%3%0%False",
        "00000000-0000-4000-8000-000000000004%2%0%0%1%0%False",
        "00000000-0000-4000-8000-000000000005%2%3%1%2%0%False",
        "00000000-0000-4000-8000-000000000006%3%1%0%1%0%False",
    };
};

}  // namespace content
