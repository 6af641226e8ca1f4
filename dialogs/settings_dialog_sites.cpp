#include "dialogs/settings_dialog_sites.h"

#include <algorithm>

namespace quillst {

void SiteListEditor::setSites(QList<qs::SiteRecord> sites, QStringList unopened)
{
    sites_ = std::move(sites);
    unopened_ = std::move(unopened);
    unopened_.resize(sites_.size());
    if (editIndex_ >= sites_.size())
        editIndex_ = -1;
}

int SiteListEditor::unopenedCount() const
{
    return int(std::count_if(unopened_.begin(), unopened_.end(), [](const QString &s) { return !s.isEmpty(); }));
}

void SiteListEditor::add(const qs::SiteRecord &site)
{
    sites_.push_back(site);
    unopened_.push_back(QString());
}

void SiteListEditor::remove(int index)
{
    if (index < 0 || index >= sites_.size())
        return;
    sites_.removeAt(index);
    unopened_.removeAt(index);
    // The remembered site keeps pointing at the same site, or at none once it is gone.
    if (editIndex_ == index)
        editIndex_ = -1;
    else if (editIndex_ > index)
        --editIndex_;
}

std::optional<qs::SiteRecord> SiteListEditor::site(int index) const
{
    if (index < 0 || index >= sites_.size())
        return std::nullopt;
    return sites_[index];
}

std::optional<qs::SiteRecord> SiteListEditor::beginEdit(int selected)
{
    editPending_ = true;
    const std::optional<qs::SiteRecord> chosen = site(selected);
    editIndex_ = chosen ? selected : -1;
    return chosen;
}

void SiteListEditor::finishEdit(const qs::SiteRecord &fields)
{
    if (editIndex_ >= 0 && editIndex_ < sites_.size()) {
        sites_[editIndex_] = fields;
        // A password typed for the site replaces the one that could not be opened.
        if (!fields.password.isEmpty())
            unopened_[editIndex_].clear();
    } else {
        add(fields);
    }
    editPending_ = false;
    editIndex_ = -1;
}

}  // namespace quillst
