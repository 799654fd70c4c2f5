#pragma once
#include <QList>
#include <QString>
#include <memory>

// A description of a kind of file handed to the file dialogs and to file creation.
struct FileType {
    QString Name;        // MIME-style name, also what the type converts to as text
    QString Extensions;  // endings with their dots, separated by semicolons
    QString MacType;     // four-character type code
    QString MacCreator;  // four-character creator code, or empty
    QString MimeType;
    bool Imported = false;
    QString ConformsTo;
    QString UTI;

    // The type as text: its name. Registers the type at the first conversion.
    QString ToText() const;
    // The endings as a list without dots ("qvs"), and a dialog filter ("Settings (*.qvs)").
    QStringList EndingList() const;
    QString DialogFilter() const;
};

// Registered types, in order of registration (a type is registered once).
const QList<const FileType*>& RegisteredFileTypes();

namespace FileTypesData {
const FileType* Text();
const FileType* qvs();
const QList<const FileType*>& AllFileTypes();
void _Initialize();
} // namespace FileTypesData

namespace FileTypesImage {
const FileType* Jpeg();
const FileType* Png();
const FileType* ImageGif();
const FileType* ImagePict();
const FileType* ImageXBmp();
const QList<const FileType*>& AllFileTypes();
void _Initialize();
} // namespace FileTypesImage

// Builds both sets, data first, once at start-up.
void _InitFileTypes();
