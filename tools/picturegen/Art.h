#pragma once
// The drawings of the stored pictures, one function per picture, registered by name.
#include "app/StoredPictures.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <functional>

namespace art {

using Drawing = std::function<QImage(int width, int height)>;
using Registry = QHash<QString, Drawing>;

// Each kind of picture registers its drawings here (one file per kind).
void AddGuidePictures(Registry& r);    // guide-line icons and the guide presets
void AddPatternPictures(Registry& r);  // View menu previews and pattern presets
void AddToolPictures(Registry& r);     // field, command, state and help icons
void AddBrandPictures(Registry& r);    // logos, splash banner, language badges, links

const Registry& Drawings();

} // namespace art

// The picture drawn for one entry at the entry's size; a null image when no drawing is
// registered under the entry's name.
QImage DrawPicture(const StoredPictures::Entry& entry);
