#pragma once
#include <QImage>
#include <QSize>
#include <QString>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

// Brings the program's state up the way start-up does, without the event loop, and
// takes it down again after each test.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Splash and overlay as the application's Open event makes them, on a main screen of
    // the given size; ends with the defaults loaded and the overlay shown.
    void Launch(QSize screen = QSize(1440, 900));

    // The escaped errors that reached the unhandled path during the test.
    std::vector<QString> unhandled;
};

// Brings down every window and restores every module property to its default.
void ResetProgramState();

// Grey value and colour of a pixel of the overlay's mask and picture.
int MaskGrey(int x, int y);
QRgb PictureColor(int x, int y);
// True when the mask is black (opaque) at the pixel.
bool Opaque(int x, int y);
