/*
 * Raises the data window, confirms it is visible, then forgets earlier calls.
 */
#include "LineFixture.h"

#include "windows/DataWindow.h"

void LineTest::ShowDataWindow()
{
    DataWindow::Instance()->show();
    ASSERT_TRUE(DataWindow::Instance()->isVisible());
    calls.clear();
}
