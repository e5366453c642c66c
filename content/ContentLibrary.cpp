// Scene and template builders live under content/scenes and content/prefabs.
