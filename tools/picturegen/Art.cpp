/*
 * Builds the name-to-drawing registry once, then draws a stored picture by looking up its name
 * there.
 */
#include "Art.h"

namespace art {

const Registry& Drawings()
{
    // Built on the first call only; a name added twice keeps the later adder's drawing, since
    // QHash::insert replaces.
    static const Registry registry = [] {
        Registry r;
        AddGuidePictures(r);
        AddPatternPictures(r);
        AddToolPictures(r);
        AddBrandPictures(r);
        return r;
    }();
    return registry;
}

} // namespace art

QImage DrawPicture(const StoredPictures::Entry& entry)
{
    const auto it = art::Drawings().constFind(QString::fromLatin1(entry.name));
    if (it == art::Drawings().constEnd())
        return QImage();
    return (*it)(entry.width, entry.height);
}
