#pragma once

// Makes the reward kinds (gold, gems, chests, flags, skins, shop products) readable from
// content files.
void RegisterRewardKinds();
