# The `content` target: assets/ baked into share/marl/ beside the programs.
add_custom_target(content ALL)
configure_file(assets/settings.ini share/marl/settings.ini COPYONLY)
