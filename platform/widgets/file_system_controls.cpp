/*
 * Fills Qt list and combo widgets from the file system and links them so that a choice in one
 * refreshes the next. A drive choice calls setDirectory on the directory list, which changes the
 * process's current directory, refills itself and hands the path to the file list; a filter choice
 * sets the file list's mask. The links are QPointers tested before use, so a linked widget may be
 * unset or already destroyed. List rows keep the real path or name bytes in Qt::UserRole, because
 * the shown text may be indented or decoded differently.
 */
#include "platform/widgets/file_system_controls.h"

#include "platform/app_paths.h"
#include "platform/widgets/file_system_lists.h"

#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

namespace qs {

TFileListBox::TFileListBox(QWidget *parent, const QString &mask) : QListWidget(parent)
{
    directory_ = QDir::currentPath();
    mask_ = mask.isEmpty() ? QStringLiteral("*.*") : mask;
    Update();
}

void TFileListBox::setDirectory(const QString &directory)
{
    const QString absolute = QFileInfo(directory).absoluteFilePath();
    // The same path is not read again; a caller that wants fresh contents calls Update.
    if (absolute == directory_)
        return;
    directory_ = absolute;
    Update();
}

void TFileListBox::setMask(const QString &mask)
{
    const QString value = mask.isEmpty() ? QStringLiteral("*.*") : mask;
    if (value == mask_)
        return;
    mask_ = value;
    Update();
}

QString TFileListBox::FileName() const
{
    const QListWidgetItem *item = currentRow() >= 0 ? this->item(currentRow()) : nullptr;
    if (!item)
        return QString();
    // A name that is not valid UTF-8 has no text form that opens it: a shown "café" could
    // open, rename or delete another file spelt so in UTF-8. Such files go by NativeFileName.
    const QString path = QDir(directory_).filePath(item->text());
    // The path counts only if encoding it gives back the bytes on disk. A name byte E9 is shown as
    // "é", which UTF-8 encodes as C3 A9, so the two differ and the result is empty.
    return QFile::encodeName(path) == NativeFileName() ? path : QString();
}

QByteArray TFileListBox::NativeFileName() const
{
    const QListWidgetItem *item = currentRow() >= 0 ? this->item(currentRow()) : nullptr;
    return item ? nativeFilePath(directory_, item->data(Qt::UserRole).toByteArray()) : QByteArray();
}

void TFileListBox::Update()
{
    clear();
    for (const FileEntry &entry : listFileEntries(directory_, mask_)) {
        auto *item = new QListWidgetItem(entry.name, this);
        item->setData(Qt::UserRole, entry.nativeName);
    }
}

void TFileListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QListWidget::mouseDoubleClickEvent(event);
    // Sent for a double click on the empty area too, so a receiver must allow for an empty
    // FileName().
    emit DblClick();
}

TDirectoryListBox::TDirectoryListBox(QWidget *parent) : QListWidget(parent)
{
    directory_ = QDir::currentPath();
    fill();
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        // toString() makes a separate copy of the path, which is needed because fill() deletes
        // this item during the call.
        setDirectory(item->data(Qt::UserRole).toString());
    });
}

bool TDirectoryListBox::setDirectory(const QString &directory)
{
    // Cleaned so that "/usr/lib/.." and "/usr" compare equal, both with directory_ and with the
    // row paths in fill().
    const QString absolute = QDir::cleanPath(QFileInfo(directory).absoluteFilePath());
    // setCurrent comes last among the tests, so a refusal leaves the process, directory_ and the
    // rows as they were.
    if (!QFileInfo(absolute).isDir() || !QDir::setCurrent(absolute))
        return false;
    // A directory chosen again is read again: files may have come or gone since.
    const bool changed = absolute != directory_;
    directory_ = absolute;
    fill();
    if (changed)
        emit Change();
    if (fileList_ && fileList_->Directory() == directory_)
        fileList_->Update();
    else if (fileList_)
        fileList_->setDirectory(directory_);
    return true;
}

void TDirectoryListBox::setFileList(TFileListBox *list)
{
    fileList_ = list;
    if (fileList_)
        fileList_->setDirectory(directory_);
}

void TDirectoryListBox::fill()
{
    clear();
    const QList<DirectoryItem> items = directoryItems(directory_);
    for (const DirectoryItem &d : items) {
        // Two spaces for each level: for /usr/share the root has level 0, "usr" 1 and "share" 2,
        // so "share" is indented by four.
        auto *item = new QListWidgetItem(QString(d.level * 2, u' ') + d.name, this);
        item->setData(Qt::UserRole, d.path);
        // The ancestors are marked open as well, so the path decides which row is current.
        if (d.open && d.path == directory_)
            setCurrentItem(item);
    }
}

TDriveComboBox::TDriveComboBox(QWidget *parent) : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kShownCharacters);
    setLocations(AppPaths::baseLocations());
    // activated comes only from the user's choice, also when the same place is picked again;
    // changes made in code do not run this.
    connect(this, &QComboBox::activated, this, [this](int) {
        if (dirList_)
            dirList_->setDirectory(Drive());
        emit Change();
    });
}

void TDriveComboBox::setLocations(const QStringList &locations)
{
    // Listeners do not see the passing index changes while the box is emptied and refilled.
    QSignalBlocker block(this);
    clear();
    addItems(locations);
    for (int i = 0; i < count(); ++i)
        setItemData(i, itemText(i), Qt::ToolTipRole);  // the popup list may elide them too
    setCurrentText(driveOf(QDir::currentPath(), locations));
}

int TDriveComboBox::textWidth() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width();
}

QString TDriveComboBox::shownText() const
{
    return fontMetrics().elidedText(currentText(), Qt::ElideMiddle, textWidth());
}

void TDriveComboBox::paintEvent(QPaintEvent *)
{
    // QComboBox's own painting, with the chosen place elided to the box.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // Only the painted option gets the short text; currentText(), and with it Drive(), stays
    // whole.
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool TDriveComboBox::event(QEvent *event)
{
    // A name that fits goes on to the base class, which shows the form's hint alone.
    if (event->type() == QEvent::ToolTip && shownText() != currentText()) {
        // The whole name, with the form's hint (if any) under it.
        const QString tip = toolTip().isEmpty() ? currentText() : currentText() + u'\n' + toolTip();
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tip, this);
        return true;
    }
    return QComboBox::event(event);
}

void TDriveComboBox::setDrive(const QString &drive)
{
    // A place already shown, or one not offered, causes no directory change and no signal.
    if (drive == Drive() || findText(drive) < 0)
        return;
    // This does not emit activated, so the directory list and Change are handled here as well.
    setCurrentText(drive);
    if (dirList_)
        dirList_->setDirectory(drive);
    emit Change();
}

void TDriveComboBox::setDirList(TDirectoryListBox *list) { dirList_ = list; }

TFilterComboBox::TFilterComboBox(QWidget *parent) : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this](int) {
        if (fileList_)
            fileList_->setMask(Mask());
        emit Change();
    });
}

void TFilterComboBox::setFilter(const QString &filter)
{
    // The file list's mask is left as it is; only a later choice by the user passes one on.
    filter_ = filter;
    QSignalBlocker block(this);
    clear();
    for (const FilterEntry &entry : parseFilter(filter))
        addItem(entry.description, entry.mask);
    setCurrentIndex(count() > 0 ? 0 : -1);
}

QString TFilterComboBox::Mask() const
{
    // With no entries the mask is "*.*". An entry without a mask gives an empty string, which
    // TFileListBox::setMask turns into "*.*".
    return currentIndex() >= 0 ? currentData().toString() : QStringLiteral("*.*");
}

}  // namespace qs
