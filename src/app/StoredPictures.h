#pragma once
#include "app/PictureList.h"

#include <QImage>
#include <QString>
#include <QStringList>

class QAbstractButton;

// Each stored picture is loaded by its file name at first use and kept for the run, so
// all its users share one picture. A picture that cannot be loaded gives nullptr and is
// tried again at the next call.
namespace StoredPictures {

struct Entry {
    const char* name;
    const char* file;
    int width;
    int height;
};
const QList<Entry>& All();

const QImage* ByName(const QString& name);
const Entry* Find(const QString& name);

// Where the picture files are looked for; by default "pictures" beside the program's
// folder (<build>/pictures for bin/, and the same in an installed tree).
QString Root();
void SetRoot(const QString& folder);   // tests point this elsewhere
void ForgetAll();                      // drops the cache (tests)
int LoadCount(const QString& name);    // how often the file was read (tests)

} // namespace StoredPictures

// The accessors, one per picture, named as the picture.
#define QV_DECLARE_PICTURE(name, file, w, h) const QImage* name();
QV_STORED_PICTURES(QV_DECLARE_PICTURE)
#undef QV_DECLARE_PICTURE

// Shows a stored picture as a button's icon and records its name in the button's
// "picture" property so tests and the language tables can find it.
void SetButtonPicture(QAbstractButton* button, const QString& pictureName);
