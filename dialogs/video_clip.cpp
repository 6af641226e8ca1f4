/*
 * Lets the user pick a clip, a still picture and playing options, and hands over one IMG line made
 * from them. The constructor builds the controls, values() gathers their state into a
 * VideoClipValues, and BitBtn1Click passes the line built from that to handOverAndClose under
 * PendingVideo. The button ids of the alignment and start groups are used as enum values, so the
 * captions must stay in the order of the enums.
 */
#include "dialogs/video_clip.h"

#include "components/meter.h"
#include "dialogs/screen_fit.h"
#include "dialogs/tag_dialog_parts.h"
#include "platform/widgets/file_system_controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace quillst {

TForm22 *Form22 = nullptr;

namespace {

// Stacks the drive box, directory list and file list of one chooser from top to bottom in a titled
// box, which becomes their parent.
QGroupBox *chooserPanel(const char *name, const QString &title, const FileChooser &c, QWidget *parent)
{
    auto *panel = named(new QGroupBox(title, parent), name);
    auto *layout = new QVBoxLayout(panel);
    // The casts give the braced list a single element type; three different pointer types could
    // not be deduced.
    for (QWidget *w : {static_cast<QWidget *>(c.drive), static_cast<QWidget *>(c.directories),
                       static_cast<QWidget *>(c.files)}) {
        w->setParent(panel);
        layout->addWidget(w);
    }
    return panel;
}

}  // namespace

TForm22::TForm22(QWidget *parent) : QDialog(parent)
{
    setUpDialogFrame(this, "Form22", QStringLiteral("[MSN] Play video clip"));
    auto *area = new ScreenFitArea(this);
    QWidget *body = area->body();

    const FileChooser clips = makeFileChooser(body, 1, QStringLiteral("*.AVI"));
    DriveComboBox1 = clips.drive;
    DirectoryListBox1 = clips.directories;
    FileListBox1 = clips.files;
    Panel1 = chooserPanel("Panel1", QStringLiteral("Select AVI file"), clips, body);
    const FileChooser pictures = makeFileChooser(body, 2, QStringLiteral("*.GIF"));
    DriveComboBox2 = pictures.drive;
    DirectoryListBox2 = pictures.directories;
    FileListBox2 = pictures.files;
    Panel2 = chooserPanel("Panel2", QStringLiteral("Select gif file"), pictures, body);

    loops_ = new QButtonGroup(this);
    RadioGroup1 = radioGroup("RadioGroup1", QStringLiteral("Loops"),
                             {QStringLiteral("Infinite (keep on playing)"), QStringLiteral("Select with scrollbar")},
                             loops_, body);
    // Id 1 is "Select with scrollbar". values() takes id 0 as infinite, so the dialog starts with
    // a counted loop.
    loops_->button(1)->setChecked(true);
    alignment_ = new QButtonGroup(this);
    RadioGroup2 = radioGroup("RadioGroup2", QStringLiteral("Alignment of video"),
                             {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Center")}, alignment_,
                             body);
    // Center has the value 2 and so picks the third caption; a caption inserted before it would
    // shift this choice and the result of values().
    alignment_->button(VideoClipValues::Center)->setChecked(true);
    start_ = new QButtonGroup(this);
    RadioGroup3 = radioGroup("RadioGroup3", QStringLiteral("Playing options"),
                             {QStringLiteral("Start playing after loading"),
                              QStringLiteral("Start playing when mouse touches"), QStringLiteral("Do both of the above")},
                             start_, body);
    setHint(RadioGroup3, QStringLiteral("Set playing options"));
    start_->button(VideoClipValues::StartOnOpen)->setChecked(true);

    // Each bar sets its meter's progress, then the meter's caption to that progress.
    struct Row { QScrollBar **bar; qs::TNeatoMeter **meter; const char *barName; const char *meterName; const char *hint; };
    // The rows hold the addresses of the member pointers, which are not set yet; makeGroup creates
    // the widgets and stores them through these addresses.
    const Row loopRows[] = {
        {&ScrollBar1, &NeatoMeter1, "ScrollBar1", "NeatoMeter1", "Set number of loops"},
        {&ScrollBar4, &NeatoMeter4, "ScrollBar4", "NeatoMeter4", "Loop delay"},
    };
    // ScrollBar2 is the height and ScrollBar3 the width; values() relies on the same pairing.
    const Row sizeRows[] = {
        {&ScrollBar2, &NeatoMeter2, "ScrollBar2", "NeatoMeter2", "height of video"},
        {&ScrollBar3, &NeatoMeter3, "ScrollBar3", "NeatoMeter3", "Width of video"},
    };
    // The parameter is a reference to an array of exactly two rows, so a group with another number
    // of rows needs a different signature.
    auto makeGroup = [body](const QString &title, const Row (&rows)[2]) {
        auto *group = new QGroupBox(title, body);
        auto *layout = new QGridLayout(group);
        int r = 0;
        for (const Row &row : rows) {
            auto *bar = positionBar(group, row.barName, Qt::Horizontal);
            setHint(bar, QLatin1String(row.hint));
            auto *meter = named(new qs::TNeatoMeter(group), row.meterName);
            meter->setMinimumSize(60, 20);
            meter->setCompleted(bar->value());  // the meter's own default is 50
            // The meter is the context object, so the connection ends when the meter is destroyed.
            // It is captured by value because the local pointer is gone once the loop moves on.
            // The caption is read back from the meter, so it shows the value the meter holds and
            // not the raw bar position.
            connect(bar, &QScrollBar::valueChanged, meter, [meter](int position) {
                meter->setCompleted(position);
                meter->setCaption(QString::number(meter->Completed()));
            });
            layout->addWidget(bar, r, 0);
            layout->addWidget(meter, r, 1);
            *row.bar = bar;
            *row.meter = meter;
            ++r;
        }
        return group;
    };
    QGroupBox *loopGroup = makeGroup(QStringLiteral("Loop scrollbar and delay"), loopRows);
    // A doubled ampersand shows as one; a single one would mark a shortcut key in the title.
    QGroupBox *sizeGroup = makeGroup(QStringLiteral("Height && Width of video"), sizeRows);

    BitBtn1 = formButton(this, "BitBtn1", QStringLiteral("OK"), &TForm22::BitBtn1Click);
    BitBtn2 = formButton(this, "BitBtn2", QStringLiteral("Cancel"), &TForm22::BitBtn2Click);

    auto *files = new QHBoxLayout;
    files->addWidget(Panel1);
    files->addWidget(Panel2);
    auto *options = new QGridLayout;
    options->addWidget(RadioGroup1, 0, 0);
    options->addWidget(loopGroup, 0, 1);
    options->addWidget(RadioGroup2, 1, 0);
    options->addWidget(RadioGroup3, 1, 1);
    // Spans both columns, under the two rows of paired boxes.
    options->addWidget(sizeGroup, 2, 0, 1, 2);
    QHBoxLayout *buttons = okCancelRow(BitBtn1, BitBtn2);
    auto *content = new QVBoxLayout(body);
    content->setContentsMargins(0, 0, 0, 0);
    content->addLayout(files);
    content->addLayout(options);
    // The buttons go below the area and not into its body, so they are laid out apart from the
    // content that is fitted to the screen.
    auto *top = new QVBoxLayout(this);
    top->addWidget(area);
    top->addLayout(buttons);
    resize(sizeHint());  // as much of the body as the screen has room for, not Qt's two thirds of it
}

VideoClipValues TForm22::values() const
{
    VideoClipValues v;
    v.clipName = chosenFileName(FileListBox1);
    v.pictureName = chosenFileName(FileListBox2);
    // checkedId is -1 when nothing is checked, which counts here as not infinite.
    v.infiniteLoops = loops_->checkedId() == 0;
    // Read even for an infinite loop; buildVideoClipLine then ignores the count.
    v.loops = ScrollBar1->value();
    v.loopDelay = ScrollBar4->value();
    // qMax turns the -1 of an empty group into 0, which is Left here and StartOnOpen below.
    // buildVideoClipLine uses both values as array indexes, so a negative one must not get
    // through.
    v.alignment = VideoClipValues::Alignment(qMax(0, alignment_->checkedId()));
    v.start = VideoClipValues::StartOption(qMax(0, start_->checkedId()));
    v.height = ScrollBar2->value();
    v.width = ScrollBar3->value();
    return v;
}

void TForm22::BitBtn1Click() { handOverAndClose(this, PendingVideo, {buildVideoClipLine(values())}); }

void TForm22::BitBtn2Click() { close(); }

}  // namespace quillst
