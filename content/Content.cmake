# The scenes under content/scenes use the physics and navigation modules.
target_link_libraries(saltreign_content PUBLIC engine_physics engine_nav)
# The catalogue's templates under content/prefabs carry game components and records.
target_link_libraries(saltreign_content PUBLIC game_foundation)
target_link_libraries(saltreign_content PUBLIC game_presentation)
target_link_libraries(saltreign_content PUBLIC game_startup)
