#pragma once
// The editor's start-up: units, splash, forms, main window, message loop.

namespace quillst {

// Everything before the message loop: units, the splash shown while the forms are created and
// then released, and the main window shown maximised. Needs a QApplication.
void startEditor();

// The whole program: application, start-up, message loop, forms deleted at the end.
int runEditor(int argc, char **argv);

}  // namespace quillst
