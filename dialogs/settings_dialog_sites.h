#pragma once
// The settings dialog's FTP site list in memory: the sites in list order and the two-press
// edit of "&Edit selected site". The dialog shows the servers and mirrors every change here.

#include "platform/site_list.h"

#include <QList>
#include <optional>

namespace quillst {

class SiteListEditor {
public:
    const QList<qs::SiteRecord> &sites() const { return sites_; }
    // Per site, the stored password that could not be opened, "" for the others (see
    // qs::writeSiteList); a site keeps it until a password is given for it.
    const QStringList &unopened() const { return unopened_; }
    int unopenedCount() const;
    // Replaces the list (after reading the file); an edit waiting for its second press stays.
    void setSites(QList<qs::SiteRecord> sites, QStringList unopened = {});

    void add(const qs::SiteRecord &site);
    // Removes the site at index; an index outside the list removes nothing.
    void remove(int index);
    // The site at index, when there is one.
    std::optional<qs::SiteRecord> site(int index) const;

    bool editPending() const { return editPending_; }
    // First press: remembers the selected site (none when index is outside the list) and
    // returns it to be copied into the fields.
    std::optional<qs::SiteRecord> beginEdit(int selected);
    // Second press: the site remembered at the first press is replaced by `fields`, keeping
    // its place; with none remembered (or if it was deleted meanwhile) the fields are added.
    void finishEdit(const qs::SiteRecord &fields);

private:
    QList<qs::SiteRecord> sites_;
    QStringList unopened_;  // as long as sites_
    bool editPending_ = false;
    int editIndex_ = -1;  // the site chosen at the first press, -1 for none
};

}  // namespace quillst
