# The scenes under content/scenes use the physics and navigation modules.
target_link_libraries(saltreign_content PUBLIC engine_physics engine_nav)
# The catalogue's templates under content/prefabs carry game components and records.
target_link_libraries(saltreign_content PUBLIC game_foundation)
target_link_libraries(saltreign_content PUBLIC game_presentation)
# The developer cheats' connections to the profile and services (development builds only).
if(SALTREIGN_CHEATS)
  target_link_libraries(saltreign_content PUBLIC game_cheats)
endif()
target_link_libraries(saltreign_content PUBLIC game_ai)
target_link_libraries(saltreign_content PUBLIC game_startup)
# The notification log template carries the quests' detail window and quest log.
target_link_libraries(saltreign_content PUBLIC game_quests)
# The battle templates carry the objective display, the endless and fort-defence scenes the
# endless mode.
target_link_libraries(saltreign_content PUBLIC game_missions)
# The world map's ship and death-pile templates.
target_link_libraries(saltreign_content PUBLIC game_worldmap_mapscene)
# The profile's screen templates (the achievements panel) carry the profile's screen components.
target_link_libraries(saltreign_content PUBLIC game_profile_servicescreens)
# The achievements' template carries the achievement manager and its catalogues.
target_link_libraries(saltreign_content PUBLIC game_economy_achievements)
# The harbour hub's scenes carry the hub's components.
target_link_libraries(saltreign_content PUBLIC game_hub)
# The match handler's template carries the networking library's components.
target_link_libraries(saltreign_content PUBLIC game_net)
# The lobby, the arenas and the game's match handler.
target_link_libraries(saltreign_content PUBLIC game_net_match game_net_lobby)
# The lobby's season reward, division and community screens.
target_link_libraries(saltreign_content PUBLIC game_net_divisions_league game_net_community_clans)
# The arenas carry the match controller.
target_link_libraries(saltreign_content PUBLIC game_arena)
# The house adverts' overlays and slots and the more-games page.
target_link_libraries(saltreign_content PUBLIC game_liveops_houseads_moregames)
target_link_libraries(saltreign_content PUBLIC game_liveops_push_pushprompts)
# The harbour's quest board carries the quest givers.
target_link_libraries(saltreign_content PUBLIC game_quests_givers)
# The equipment screens' slots, grids, part scroll and inspector.
target_link_libraries(saltreign_content PUBLIC game_items_equipment_fitting)
# The governor page, its cards and the settlements' claim markers.
target_link_libraries(saltreign_content PUBLIC game_quests_governor_governorpage)
# The harbour's upgrade screens: forging, first mates and captain skills.
target_link_libraries(saltreign_content PUBLIC game_items_upgrades_upgrademenus)
# The shop and offer cards, the full-screen offers and their handler.
target_link_libraries(saltreign_content PUBLIC game_liveops_offers_offerviews)
# The shipyard's upgrade, flag and sail shops and its flag, sail and skin browsers.
target_link_libraries(saltreign_content PUBLIC game_hub_customise)
# The test town's components (content/scenes/TestTown.cpp) are the harbour town's extras.
target_link_libraries(saltreign_content PUBLIC game_items_harbourtown)
# The buildings' upgrade pages, the header and the tavern's pages.
target_link_libraries(saltreign_content PUBLIC game_hub_pages)
# The shop's menu, cards and pages, and the shipyard's ship card.
target_link_libraries(saltreign_content PUBLIC game_liveops_store_shop)
# The step-indexed tutorial's scenes carry its manager, tracker and lessons.
target_link_libraries(saltreign_content PUBLIC game_quests_tutorial_steptutorial)
