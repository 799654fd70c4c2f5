/*
 * Loads the program's stored pictures by name from a picture folder and keeps them in memory. The
 * entry table comes from the QV_STORED_PICTURES list, which also generates one accessor function
 * per picture. ByName looks in the cache first, then finds the entry, reads its file under Root()
 * and caches only successful reads. SetButtonPicture puts a named picture on a button.
 */
#include "app/StoredPictures.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <memory>

namespace StoredPictures {

namespace {
// Shared by every function here; root, when set, overrides the searched folder.
struct Cache {
    QHash<QString, std::shared_ptr<QImage>> pictures;
    // Counts attempts to read each file, failed ones included.
    QHash<QString, int> loads;
    QString root;
};
Cache& cache()
{
    static Cache c;
    return c;
}
} // namespace

const QList<Entry>& All()
{
    static const QList<Entry> entries = {
#define QV_ENTRY(name, file, w, h) Entry{#name, file, w, h},
        QV_STORED_PICTURES(QV_ENTRY)
#undef QV_ENTRY
    };
    return entries;
}

const Entry* Find(const QString& name)
{
    for (const Entry& e : All())
        if (name == QLatin1String(e.name))
            return &e;
    return nullptr;
}

QString Root()
{
    if (!cache().root.isEmpty())
        return cache().root;
    const QString app = QCoreApplication::applicationDirPath();
    // Prefers a pictures folder beside the program's parent folder, then one inside it. A found
    // folder is not remembered, so the search runs again on each call.
    for (const QString& candidate : {app + QStringLiteral("/../pictures"), app + QStringLiteral("/pictures")})
        if (QDir(candidate).exists())
            return QDir(candidate).canonicalPath();
    // When neither folder exists, the first candidate is returned anyway, so reads fail and ByName
    // returns null.
    return app + QStringLiteral("/../pictures");
}

void SetRoot(const QString& folder) { cache().root = folder; }

// Returned picture pointers are valid only until this clears the cache.
void ForgetAll()
{
    cache().pictures.clear();
    cache().loads.clear();
}

int LoadCount(const QString& name) { return cache().loads.value(name); }

const QImage* ByName(const QString& name)
{
    if (auto it = cache().pictures.constFind(name); it != cache().pictures.constEnd())
        return it->get();
    const Entry* entry = Find(name);
    if (!entry)
        return nullptr;
    QImageReader reader(Root() + QLatin1Char('/') + QString::fromLatin1(entry->file));
    cache().loads[name] += 1;
    QImage image = reader.read();
    // A failed read is counted but not cached, so a later call tries the file again.
    if (image.isNull())
        return nullptr; // not cached: the next call tries the file again
    auto stored = std::make_shared<QImage>(std::move(image));
    cache().pictures.insert(name, stored);
    return stored.get();
}

} // namespace StoredPictures

// Each listed picture gets a function of its own name that forwards to ByName.
#define QV_DEFINE_PICTURE(name, file, w, h) \
    const QImage* name() { return StoredPictures::ByName(QStringLiteral(#name)); }
QV_STORED_PICTURES(QV_DEFINE_PICTURE)
#undef QV_DEFINE_PICTURE

void SetButtonPicture(QAbstractButton* button, const QString& pictureName)
{
    if (!button)
        return;
    // The name is kept on the button even when no picture loads.
    button->setProperty("picture", pictureName);
    const QImage* image = StoredPictures::ByName(pictureName);
    button->setIcon(image ? QIcon(QPixmap::fromImage(*image)) : QIcon());
    // When no picture is found, the icon is cleared but the previous icon size stays.
    if (image)
        button->setIconSize(image->size());
}
