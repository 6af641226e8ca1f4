#pragma once
// The editor's start-up lists: the unit initialisations and the forms, each created once in
// start-up order and kept until the program ends.

#include <vector>

class QWidget;

namespace quillst {

// Unit initialisations that must run before any form exists, in their order.
void initialiseUnits();
// Creates every form, the main window first.
void createForms();
// The forms that exist, in the order they were created (the main window first).
std::vector<QWidget *> createdForms();
// Deletes the forms, last created first.
void destroyForms();

}  // namespace quillst
