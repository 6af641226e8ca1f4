#pragma once
// The common dialogs (colour, font, open and save) under the names the forms use.

#include "components/common_dialogs.h"

namespace quillst {

using qs::CommonDialogAnswer;
using qs::CommonDialogRequest;
using qs::CommonDialogRunner;
using qs::fileDialogRequest;
using qs::openRememberedFile;
using qs::runCommonDialog;
using qs::setCommonDialogRunner;

}  // namespace quillst
