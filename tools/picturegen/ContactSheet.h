#pragma once
#include <QColor>
#include <QString>

// Renders every stored picture found in `folder` onto one PNG at `out`, on the given
// ground, each enlarged `scale` times; `only`, when not empty, keeps the pictures whose
// name contains it. False, with the reason, when a picture cannot be read or the sheet written.
bool RenderContactSheet(const QString& folder, const QString& out, QColor ground, int scale, const QString& only,
                        QString* error);
