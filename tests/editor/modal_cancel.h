#pragma once
// Closes a modal box as a user who wants nothing would: a message box by its Escape button
// (or its last button), a dialog by Cancel, any other window by closing it.

#include "tests/support/modal_script.h"

namespace quillst_test {

using qs::test::cancelModal;

}  // namespace quillst_test
