// The stored pictures: the catalogue's names, files and sizes, loading by name with the
// cache and its retry, and what the drawings must show.
#include "app/StoredPictures.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace {

struct Accessor {
    const char* name;
    const QImage* (*get)();
};

const std::vector<Accessor>& Accessors()
{
    static const std::vector<Accessor> all = {
#define QV_ACCESSOR(name, file, w, h) {#name, &name},
        QV_STORED_PICTURES(QV_ACCESSOR)
#undef QV_ACCESSOR
    };
    return all;
}

// Every test starts and ends with an empty cache and the pictures of the build.
class Pictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        StoredPictures::SetRoot(QString());
        StoredPictures::ForgetAll();
    }
    void TearDown() override
    {
        StoredPictures::SetRoot(QString());
        StoredPictures::ForgetAll();
    }
};

QImage Loaded(const char* name)
{
    const QImage* image = StoredPictures::ByName(QString::fromLatin1(name));
    return image ? image->convertToFormat(QImage::Format_ARGB32) : QImage();
}

QImage Mirrored(const QImage& image, bool acrossUpright, bool acrossLevel)
{
    return image.mirrored(acrossUpright, acrossLevel);
}

QImage Transposed(const QImage& image)
{
    QImage out(image.height(), image.width(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.setPixel(y, x, image.pixel(x, y));
    return out;
}

// Pixels whose colours differ by more than a shade of antialiasing.
int Differences(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return INT32_MAX;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 90
                || (qAlpha(p) == 0) != (qAlpha(q) == 0))
                ++count;
        }
    return count;
}

} // namespace

TEST_F(Pictures, CatalogueFollowsTheNamingScheme)
{
    // The 27 files that separate parts of the name with hyphens; every other file is the
    // name followed by ".gif".
    const std::map<QString, QString> hyphenated = {
        {"qvicon15diagavver", "qvicon15-diag-av-ver.gif"}, {"qvicon15diagavhor", "qvicon15-diag-av-hor.gif"},
        {"qvicon15corner382", "qvicon15-corner382.gif"},   {"qvicon15corner382r", "qvicon15-corner382r.gif"},
        {"qvicon15corner618", "qvicon15-corner618.gif"},   {"qvicon15corner618r", "qvicon15-corner618r.gif"},
        {"qvicon15382382", "qvicon15-382-382.gif"},        {"qvicon15382382r", "qvicon15-382-382r.gif"},
        {"qvicon15382618", "qvicon15-382-618.gif"},        {"qvicon15618618", "qvicon15-618-618.gif"},
        {"qvicon15diag382a", "qvicon15-diag-382a.gif"},    {"qvicon15diag382b", "qvicon15-diag-382b.gif"},
        {"qvicon15diag382c", "qvicon15-diag-382c.gif"},    {"qvicon15diag382d", "qvicon15-diag-382d.gif"},
        {"qvicon15diag618a", "qvicon15-diag-618a.gif"},    {"qvicon15diag618b", "qvicon15-diag-618b.gif"},
        {"qvicon15diag618c", "qvicon15-diag-618c.gif"},    {"qvicon15diag618d", "qvicon15-diag-618d.gif"},
        {"qvicon1503821000", "qvicon15-0-382-1000.gif"},   {"qvicon1505001000", "qvicon15-0-500-1000.gif"},
        {"qvicon150xxx1000", "qvicon15-0-xxx-1000.gif"},   {"qvicon19trianglein", "qvicon19-trianglein.gif"},
        {"qvicon19triangleout", "qvicon19-triangleout.gif"}, {"logoquorvane", "logo-quorvane.gif"},
        {"logofacebook", "logo-facebook.gif"},             {"logoyoutube", "logo-youtube.gif"},
        {"logotwitter", "logo-twitter.gif"},
    };
    const auto& all = StoredPictures::All();
    ASSERT_EQ(all.size(), 131);
    ASSERT_EQ(Accessors().size(), 131u);
    QSet<QString> names, files;
    std::map<int, int> iconsBySize;
    const QRegularExpression sized(QStringLiteral("^(?:qvicon|qvlogo)(\\d\\d)"));
    for (const StoredPictures::Entry& e : all) {
        const QString name = QString::fromLatin1(e.name);
        names.insert(name);
        files.insert(QString::fromLatin1(e.file));
        const auto special = hyphenated.find(name);
        EXPECT_EQ(QString::fromLatin1(e.file), special != hyphenated.end() ? special->second : name + ".gif") << e.name;
        if (const auto m = sized.match(name); m.hasMatch()) {
            const int n = m.captured(1).toInt();
            EXPECT_EQ(QSize(e.width, e.height), QSize(n, n)) << e.name;
            if (name.startsWith(QLatin1String("qvicon")))
                ++iconsBySize[n];
        } else if (name.startsWith(QLatin1Char('v'))) {
            EXPECT_EQ(QSize(e.width, e.height), QSize(32, 20)) << e.name;
        } else if (name.size() == 3 && name.startsWith(QLatin1Char('z'))) {
            EXPECT_EQ(QSize(e.width, e.height), QSize(22, 16)) << e.name;
        } else if (name.startsWith(QLatin1String("logo"))) {
            EXPECT_EQ(QSize(e.width, e.height), QSize(20, 20)) << e.name;
        } else {
            EXPECT_TRUE(name.startsWith(QLatin1String("QVBanner"))) << e.name;
        }
    }
    EXPECT_EQ(names.size(), 131);
    EXPECT_EQ(files.size(), 131);
    // 15: 24 guide-line icons and the two locks; 20: market, ten field, nine command, two
    // always-on-top and 24 preset icons; 22: eight field and three Help icons.
    const std::map<int, int> expected = {{15, 26}, {16, 1}, {19, 2}, {20, 46}, {22, 11}};
    EXPECT_EQ(iconsBySize, expected);
    const StoredPictures::Entry* banner = StoredPictures::Find("QVBanner");
    const StoredPictures::Entry* mask = StoredPictures::Find("QVBannerMask");
    ASSERT_TRUE(banner && mask);
    EXPECT_EQ(QSize(banner->width, banner->height), QSize(mask->width, mask->height));
}

TEST_F(Pictures, EveryAccessorLoadsItsPictureAtItsSize)
{
    for (const Accessor& a : Accessors()) {
        const StoredPictures::Entry* entry = StoredPictures::Find(QString::fromLatin1(a.name));
        ASSERT_NE(entry, nullptr) << a.name;
        const QImage* image = a.get();
        ASSERT_NE(image, nullptr) << a.name << " from " << entry->file;
        EXPECT_EQ(image->size(), QSize(entry->width, entry->height)) << a.name;
        EXPECT_EQ(StoredPictures::LoadCount(QString::fromLatin1(a.name)), 1) << a.name;
    }
}

TEST_F(Pictures, SecondCallsShareTheFirstPicture)
{
    // Pictures shown in several places: one object, read once.
    for (const char* name : {"qvicon20datasave", "logoquorvane", "vGoldenRectLand", "qvicon15crosshorver"}) {
        const QImage* first = StoredPictures::ByName(QString::fromLatin1(name));
        ASSERT_NE(first, nullptr) << name;
        EXPECT_EQ(StoredPictures::ByName(QString::fromLatin1(name)), first) << name;
    }
    EXPECT_EQ(qvicon20datasave(), qvicon20datasave());
    EXPECT_EQ(logoquorvane(), StoredPictures::ByName("logoquorvane"));
    EXPECT_EQ(vGoldenRectLand(), StoredPictures::ByName("vGoldenRectLand"));
    for (const char* name : {"qvicon20datasave", "logoquorvane", "vGoldenRectLand"})
        EXPECT_EQ(StoredPictures::LoadCount(QString::fromLatin1(name)), 1) << name;
}

TEST_F(Pictures, MissingOrBrokenFileGivesNullUntilItCanBeRead)
{
    const QString built = StoredPictures::Root();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    StoredPictures::SetRoot(dir.path());
    const QString file = dir.path() + "/qvicon15-382-618.gif";

    // Absent: nothing, and nothing cached; every call reads again.
    EXPECT_EQ(qvicon15382618(), nullptr);
    EXPECT_EQ(qvicon15382618(), nullptr);
    EXPECT_EQ(StoredPictures::LoadCount("qvicon15382618"), 2);

    // Present but not a picture: the same.
    {
        QFile broken(file);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("GIF89a this is not a picture");
    }
    EXPECT_EQ(qvicon15382618(), nullptr);
    EXPECT_EQ(StoredPictures::LoadCount("qvicon15382618"), 3);

    // Readable: the next call loads it, and later calls keep it without reading again.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QFile::copy(built + "/qvicon15-382-618.gif", file));
    const QImage* loaded = qvicon15382618();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->size(), QSize(15, 15));
    EXPECT_EQ(qvicon15382618(), loaded);
    EXPECT_EQ(StoredPictures::LoadCount("qvicon15382618"), 4);

    // A name outside the catalogue reads nothing.
    EXPECT_EQ(StoredPictures::ByName("qvicon15nosuchpicture"), nullptr);
    EXPECT_EQ(StoredPictures::LoadCount("qvicon15nosuchpicture"), 0);
}

TEST_F(Pictures, EveryPictureHasADrawingOfItsOwn)
{
    // No two pictures alike (which would betray a placeholder or a copied drawing), bar
    // the product logo that the Help menu and the File menu show at the same size.
    const QSet<QString> sameOnPurpose = {"qvlogo20", "logoquorvane"};
    std::vector<std::pair<QString, QImage>> seen;
    for (const StoredPictures::Entry& e : StoredPictures::All()) {
        const QImage image = Loaded(e.name);
        ASSERT_FALSE(image.isNull()) << e.name;
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        EXPECT_GE(colours.size(), 2) << e.name << " is a plain field";
        for (const auto& [other, picture] : seen) {
            if (!(sameOnPurpose.contains(other) && sameOnPurpose.contains(e.name))) {
                EXPECT_NE(image, picture) << e.name << " is drawn as " << other.toStdString();
            }
        }
        seen.emplace_back(QString::fromLatin1(e.name), image);
    }
    EXPECT_EQ(Loaded("qvlogo20"), Loaded("logoquorvane"));
}

TEST_F(Pictures, GuideIconsShowTheirModesGeometry)
{
    // The modes' own relations: mirror images, and the A-V figure turned on its side.
    const struct {
        const char* a;
        const char* b;
        int how; // 0 mirrored left to right, 1 top to bottom, 2 turned about the diagonal
    } pairs[] = {
        {"qvicon15corner382", "qvicon15corner382r", 0}, {"qvicon15corner618", "qvicon15corner618r", 0},
        {"qvicon15382382", "qvicon15618618", 0},        {"qvicon15diag382a", "qvicon15diag382b", 1},
        {"qvicon15diag382c", "qvicon15diag382d", 1},    {"qvicon15diag618a", "qvicon15diag618b", 1},
        {"qvicon15diag618c", "qvicon15diag618d", 1},    {"qvicon15diagavver", "qvicon15diagavhor", 2},
        {"qvicon15crosshorver", "qvicon15crosshorver", 0}, {"qvicon1505001000", "qvicon1505001000", 1},
    };
    for (const auto& p : pairs) {
        const QImage a = Loaded(p.a), b = Loaded(p.b);
        const QImage turned = p.how == 2 ? Transposed(a) : Mirrored(a, p.how == 0, p.how == 1);
        EXPECT_LE(Differences(turned, b), 2) << p.a << " / " << p.b;
    }
    // Lines where the modes put them: the centre cross on the middle row and column, the
    // diagonals through the corners, nothing inside the card for "None".
    const QImage none = Loaded("qvicon15crossnone"), cross = Loaded("qvicon15crosshorver"),
                 diag = Loaded("qvicon15crossdiag");
    const QRgb ground = none.pixel(7, 7);
    for (int y = 1; y < 14; ++y)
        for (int x = 1; x < 14; ++x)
            EXPECT_EQ(none.pixel(x, y), ground) << x << "," << y;
    EXPECT_NE(cross.pixel(7, 3), ground);
    EXPECT_NE(cross.pixel(11, 7), ground);
    EXPECT_EQ(cross.pixel(3, 3), ground);
    EXPECT_NE(diag.pixel(3, 3), ground);
    EXPECT_NE(diag.pixel(11, 3), ground);
    EXPECT_EQ(diag.pixel(7, 3), ground);
}

TEST_F(Pictures, SpiralPreviewsAreOneFigureTurnedToEachCorner)
{
    const QImage lul = Loaded("vGoldSpiralLUL"), pul = Loaded("vGoldSpiralPUL");
    EXPECT_LE(Differences(Mirrored(lul, true, false), Loaded("vGoldSpiralLUR")), 2);
    EXPECT_LE(Differences(Mirrored(lul, false, true), Loaded("vGoldSpiralLLL")), 2);
    EXPECT_LE(Differences(Mirrored(lul, true, true), Loaded("vGoldSpiralLLR")), 2);
    EXPECT_LE(Differences(Mirrored(pul, true, false), Loaded("vGoldSpiralPUR")), 2);
    EXPECT_LE(Differences(Mirrored(pul, false, true), Loaded("vGoldSpiralPLL")), 2);
    EXPECT_LE(Differences(Mirrored(pul, true, true), Loaded("vGoldSpiralPLR")), 2);
    // Portrait previews stand in the middle of the preview's space, clear at both sides.
    EXPECT_EQ(qAlpha(pul.pixel(0, 10)), 0);
    EXPECT_EQ(qAlpha(pul.pixel(pul.width() - 1, 10)), 0);
    EXPECT_EQ(qAlpha(pul.pixel(pul.width() / 2, 10)), 255);
}

TEST_F(Pictures, BannerIsOpaqueAndItsMaskCutsItsCorners)
{
    const QImage banner = Loaded("QVBanner"), mask = Loaded("QVBannerMask");
    ASSERT_EQ(banner.size(), mask.size());
    for (int y = 0; y < banner.height(); y += 7)
        for (int x = 0; x < banner.width(); x += 7)
            ASSERT_EQ(qAlpha(banner.pixel(x, y)), 255) << x << "," << y;
    const int w = mask.width(), h = mask.height();
    // White is see-through: the corners; black is opaque: the body and the edges' middles.
    for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1), QPoint(3, 3)})
        EXPECT_EQ(qGray(mask.pixel(corner)), 255) << corner.x() << "," << corner.y();
    for (const QPoint inside : {QPoint(w / 2, h / 2), QPoint(w / 2, 0), QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, h - 1)})
        EXPECT_EQ(qGray(mask.pixel(inside)), 0) << inside.x() << "," << inside.y();
    // The name stands out from the ground in the banner's middle band.
    const QRgb ground = banner.pixel(w / 2, 4);
    int lettering = 0;
    for (int y = h * 2 / 5; y < h * 3 / 4; ++y)
        for (int x = 0; x < w; ++x)
            if (qAbs(qGray(banner.pixel(x, y)) - qGray(ground)) > 80)
                ++lettering;
    EXPECT_GT(lettering, 2000);
}
