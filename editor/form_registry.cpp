#include "editor/form_registry.h"

#include "components/fx_image_order.h"
#include "dialogs/about_form.h"
#include "dialogs/advice_form.h"
#include "dialogs/avi_viewer.h"
#include "dialogs/bitmap_viewer.h"
#include "dialogs/body_dialog.h"
#include "dialogs/bug_report.h"
#include "dialogs/client_pull.h"
#include "dialogs/colour_list.h"
#include "dialogs/frames_dialog.h"
#include "dialogs/gif_viewer.h"
#include "dialogs/guestbook.h"
#include "dialogs/image_dialog.h"
#include "dialogs/image_mapper.h"
#include "dialogs/index_wizard.h"
#include "dialogs/info_screen.h"
#include "dialogs/link_dialog.h"
#include "dialogs/list_dialog.h"
#include "dialogs/macro_list_dialog.h"
#include "dialogs/mail_form.h"
#include "dialogs/map_editor.h"
#include "dialogs/marquee_dialog.h"
#include "dialogs/meter_window.h"
#include "dialogs/rule_dialog.h"
#include "dialogs/saving_popup.h"
#include "dialogs/settings_dialog.h"
#include "dialogs/stamp_dialog.h"
#include "dialogs/table_designer.h"
#include "dialogs/template_dialog.h"
#include "dialogs/text_import.h"
#include "dialogs/thumbnail_wizard.h"
#include "dialogs/undo_list.h"
#include "dialogs/url_list_dialog.h"
#include "dialogs/user_tag_dialog.h"
#include "dialogs/video_clip.h"
#include "dialogs/win_status.h"
#include "editor/image_mapper_command.h"
#include "editor/main_window.h"
#include "platform/picture_file.h"
#include "viewer/viewer_windows.h"

#include <QDialog>
#include <QEvent>
#include <QWindow>

#include <functional>
#include <vector>

namespace quillst {

namespace {

// One entry per created form: how to reach it and how to delete it.
struct CreatedForm {
    std::function<QWidget *()> form;
    std::function<void()> destroy;
};

std::vector<CreatedForm> &created()
{
    static std::vector<CreatedForm> list;
    return list;
}

// Creates a form into its global and remembers how to delete it.
template <typename Form>
void create(Form *&global)
{
    global = new Form();
    created().push_back({[&global]() -> QWidget * { return global; },
                         [&global] {
                             delete global;
                             global = nullptr;
                         }});
}

// Keeps a dialog or tool window above the main window, so a click on the main window never
// buries it: as it is shown it becomes transient for the main window. (Not its child: each form
// stays the registry's to delete.)
class TransientForMain : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && Form1 && Form1->windowHandle())
            if (QWindow *window = static_cast<QWidget *>(watched)->windowHandle())
                window->setTransientParent(Form1->windowHandle());
        return false;
    }
};

}  // namespace

void initialiseUnits()
{
    // One line per unit, in this order: colour helpers, the viewer's pictures and imaging
    // library, the balloon-hint defaults, the transition image's random seed.
    qs::allowLargePictures();
    qs::FxImageInit();
}

void createForms()
{
    // Start-up order: TForm1, TForm3, TForm4, TForm2, TForm7, TForm8, TForm9, TForm10, TForm11,
    // TForm13, TForm15, TForm16, TForm17, TForm18, TForm19, TForm20, TForm22, TForm23, TForm24,
    // TForm25, TForm26, TForm27, TForm28, TForm29, TForm30, TForm31, TForm32, TForm33,
    // Tindexwizard, Twinstatus, TGuestform, Timagemap, TForm39, TForm40, TForm41, TForm42,
    // TForm43, TForm45, TForm46. Each form joins with one line at its place.
    create(Form1);
    create(Form3);
    create(Form4);
    create(Form2);
    create(Form7);
    create(Form8);
    create(Form9);
    create(Form10);
    create(Form11);
    create(Form13);
    create(Form15);
    create(Form16);
    create(Form17);
    create(Form18);
    create(Form19);
    create(Form20);
    create(Form22);
    create(Form23);
    create(Form24);
    create(Form25);
    create(Form26);
    create(Form27);
    create(Form28);
    create(Form29);
    create(Form30);
    create(Form31);
    create(Form32);
    create(Form33);
    create(indexwizard);
    create(winstatus);
    create(Guestform);
    create(imagemap);
    installImageMapperCommand(Form1);  // its warning box belongs to the main window
    create(Form39);
    create(Form40);
    create(Form41);
    create(Form42);
    create(Form43);
    create(Form45);
    create(Form46);

    for (QWidget *form : createdForms())
        if (form != Form1 && qobject_cast<QDialog *>(form))
            form->installEventFilter(new TransientForMain(form));
}

std::vector<QWidget *> createdForms()
{
    std::vector<QWidget *> forms;
    for (const CreatedForm &entry : created())
        if (QWidget *form = entry.form())
            forms.push_back(form);
    return forms;
}

void destroyForms()
{
    auto &list = created();
    while (!list.empty()) {
        list.back().destroy();
        list.pop_back();
    }
}

}  // namespace quillst
