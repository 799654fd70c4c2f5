#pragma once
#include "support/Fixture.h"

#include "app/ControlModule.h"
#include "overlay/Graphics.h"
#include "overlay/MyOverlay.h"
#include "overlay/patterns/Frame.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

// The program launched, then a blank picture and mask of their own in place of the
// overlay's, so that one generator or guide can be run alone and its marks read back.
class LineTest : public ProgramTest {
protected:
    static constexpr QRgb kGridColor = 0xFF00C000u;
    static constexpr QRgb kBackground = 0xFF000040u;

    void SetUp() override
    {
        ProgramTest::SetUp();
        // The offscreen platform cannot raise a window; the generators raise the data
        // window before each report.
        previousHandler = qInstallMessageHandler(&LineTest::quiet);
        Launch();
        patterns::ReportProbe = [this](const char* call, Integer value) { calls.emplace_back(call, value); };
    }
    void TearDown() override
    {
        patterns::ReportProbe = nullptr;
        ProgramTest::TearDown();
        qInstallMessageHandler(previousHandler);
    }
    static inline QtMessageHandler previousHandler = nullptr;
    static void quiet(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (text.contains(QLatin1String("does not support")))
            return;
        if (previousHandler)
            previousHandler(type, context, text);
    }

    // Grid of w x h pixels whose first row and column are at origin; the picture is the
    // grid plus margin pixels on each side. Axes 0, symmetry 1, ratio phi, pen 1.
    void Canvas(Integer w, Integer h, Integer origin = 0, int margin = 0)
    {
        using namespace ControlModule;
        Overlay().AxsH = Overlay().AxsV = 0;
        SymmetryH = SymmetryV = 1;
        Ratio = 1.61803398874989;
        GridWidth = w;
        GridHeight = h;
        GridXYOrigin = origin;
        GridColor = kGridColor;
        Brush = 1;
        const int pw = int(std::max<Integer>(w + 2 * margin, 1));
        const int ph = int(std::max<Integer>(h + 2 * margin, 1));
        p = std::make_shared<QImage>(pw, ph, QImage::Format_RGB32);
        m = std::make_shared<QImage>(pw, ph, QImage::Format_RGB32);
        p->fill(kBackground);
        m->fill(0xFFFFFFFFu);
        pg = std::make_shared<Graphics>(p);
        mg = std::make_shared<Graphics>(m);
        calls.clear();
    }

    // Rows whose mask pixel in column x is opaque; each must show the grid colour.
    std::vector<int> OpaqueRows(int x) const
    {
        std::vector<int> rows;
        for (int y = 0; y < ControlModule::m->height(); ++y)
            if (Opaque(x, y)) {
                rows.push_back(y);
                EXPECT_EQ(PictureColor(x, y), kGridColor) << "at " << x << "," << y;
            }
        return rows;
    }
    std::vector<int> OpaqueColumns(int y) const
    {
        std::vector<int> cols;
        for (int x = 0; x < ControlModule::m->width(); ++x)
            if (Opaque(x, y)) {
                cols.push_back(x);
                EXPECT_EQ(PictureColor(x, y), kGridColor) << "at " << x << "," << y;
            }
        return cols;
    }
    // Number of opaque mask pixels; a picture pixel in the grid colour for each.
    int OpaqueCount() const
    {
        int count = 0;
        for (int y = 0; y < ControlModule::m->height(); ++y)
            for (int x = 0; x < ControlModule::m->width(); ++x)
                if (Opaque(x, y))
                    ++count;
        return count;
    }
    // True when some mask pixel within one pixel of (x, y) is opaque.
    bool OpaqueNear(int x, int y) const
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int xx = x + dx, yy = y + dy;
                if (xx >= 0 && yy >= 0 && xx < ControlModule::m->width() && yy < ControlModule::m->height()
                    && Opaque(xx, yy))
                    return true;
            }
        return false;
    }

    void ShowDataWindow();

    // The calls the generators made to the data window, in order.
    std::vector<std::pair<std::string, Integer>> calls;
    using Calls = std::vector<std::pair<std::string, Integer>>;
};
