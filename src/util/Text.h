#pragma once
#include <QString>

namespace qv {

// Words, option texts, mode codes, language names and file endings all compare this way.
inline bool SameText(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

} // namespace qv
