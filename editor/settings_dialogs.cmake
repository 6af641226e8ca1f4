# The main window creates the settings, stamp-file, template, user-tag and macro dialogs.
target_link_libraries(qs_editor PUBLIC qs_settings_dialogs)
