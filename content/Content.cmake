# The catalogue's templates under content/prefabs carry game components and records.
target_link_libraries(saltreign_content PUBLIC game_foundation)
