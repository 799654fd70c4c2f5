/*
 * Describes the kinds of file the dialogs offer and keeps a process-wide list of the kinds
 * converted to text. Two sets, data and image, are each built by their own _Initialize. build
 * creates a FileType and stores it in the caller's slot and the set's owned list, which keep it
 * alive. It appends the pointer to the set, then calls ToText, which adds the type to the registry
 * if it is absent. The registry therefore holds the types in the order _InitFileTypes builds them,
 * data first.
 */
#include "app/FileTypes.h"

namespace {
// A function-local static is constructed on first use, so registering works no matter in what
// order static objects start.
QList<const FileType*>& registry()
{
    static QList<const FileType*> list;
    return list;
}

// owned keeps the types alive; all is the plain-pointer view that AllFileTypes hands out.
struct Set {
    QList<std::shared_ptr<FileType>> owned;
    QList<const FileType*> all;
};

const FileType* build(Set& set, std::shared_ptr<FileType>& slot, const char* name, const char* ext, const char* type, const char* creator)
{
    slot = std::make_shared<FileType>();
    slot->Name = QString::fromLatin1(name);
    slot->Extensions = QString::fromLatin1(ext);
    slot->MacType = QString::fromLatin1(type);
    slot->MacCreator = QString::fromLatin1(creator);
    slot->MimeType = QString();
    slot->Imported = true;
    slot->ConformsTo = QString();
    set.owned.append(slot);
    set.all.append(slot.get());
    (void)slot->ToText(); // registers it
    return slot.get();
}
} // namespace

// Registration is a side effect of conversion. The containment check makes repeated calls add
// nothing, so each type appears once.
QString FileType::ToText() const
{
    if (!registry().contains(this))
        registry().append(this);
    return Name;
}

QStringList FileType::EndingList() const
{
    QStringList out;
    // The loop variable is a copy, so remove does not touch Extensions. ".jpg;.jpeg;" gives "jpg"
    // and "jpeg"; the empty piece after the last semicolon is skipped, and only one leading dot is
    // removed.
    for (QString e : Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        out << e.remove(0, e.startsWith(QLatin1Char('.')) ? 1 : 0);
    return out;
}

QString FileType::DialogFilter() const
{
    QStringList globs;
    for (const QString& e : EndingList())
        globs << QStringLiteral("*.") + e;
    // Name "qvs/binary" with ".qvs" gives "qvs/binary (*.qvs)"; several endings are joined with
    // spaces.
    return QStringLiteral("%1 (%2)").arg(Name, globs.join(QLatin1Char(' ')));
}

const QList<const FileType*>& RegisteredFileTypes() { return registry(); }

namespace FileTypesData {
namespace {
Set s_set;
std::shared_ptr<FileType> pText, pqvs;
} // namespace
const FileType* Text() { return pText.get(); }
const FileType* qvs() { return pqvs.get(); }
const QList<const FileType*>& AllFileTypes() { return s_set.all; }
void _Initialize()
{
    // Once the first build has filled pText, later calls return at once, so the set is never built
    // twice.
    if (pText)
        return;
    build(s_set, pText, "text/plain",
          ".ini;.asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt", "TEXT", "????");
    build(s_set, pqvs, "qvs/binary", ".qvs", "PREF", "");
}
} // namespace FileTypesData

namespace FileTypesImage {
namespace {
Set s_set;
std::shared_ptr<FileType> pJpeg, pPng, pImageGif, pImagePict, pImageXBmp;
} // namespace
const FileType* Jpeg() { return pJpeg.get(); }
const FileType* Png() { return pPng.get(); }
const FileType* ImageGif() { return pImageGif.get(); }
const FileType* ImagePict() { return pImagePict.get(); }
const FileType* ImageXBmp() { return pImageXBmp.get(); }
const QList<const FileType*>& AllFileTypes() { return s_set.all; }
void _Initialize()
{
    // Same one-time guard for the image set, keyed on its first slot.
    if (pJpeg)
        return;
    build(s_set, pJpeg, "image/jpeg", ".jpg;.jpeg;.jpe;.jfif", "JPEG", "prvw");
    build(s_set, pPng, "image/png", ".png", "PNGf", "ogle");
    build(s_set, pImageGif, "image/gif", ".gif", "GIFf", "prvw");
    build(s_set, pImagePict, "image/pict", ".pict;.pic;.pct", "PICT", "ttxt");
    build(s_set, pImageXBmp, "image/x-bmp", ".bmp;.dib", "BMPf", "ogle");
}
} // namespace FileTypesImage

void _InitFileTypes()
{
    FileTypesData::_Initialize();
    FileTypesImage::_Initialize();
}
