// quillst: the Quillstead editor.
#include "editor/startup.h"

int main(int argc, char **argv)
{
    return quillst::runEditor(argc, argv);
}
