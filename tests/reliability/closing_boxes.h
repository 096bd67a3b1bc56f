#pragma once
// The fixture of the closing-box tables of the record forms and the forms beside them: the
// program's connection on the test's database, and the check of a click during which the form
// was closed under one of its boxes (tests/support/closing_box.h).
#include <QString>
#include <functional>

#include "faults.h"
#include "framework/vbform.h"
#include "globals.h"
#include "support/closing_box.h"
#include "support/fixture.h"

class ClosingBoxTest : public HalvionTest {
protected:
  void SetUp() override {
    HalvionTest::SetUp();
    gCon = openDb();
  }
  void TearDown() override {
    closing_.disarm();
    if (gCon) AllowWrites(*gCon);
    ResetForms();
    HalvionTest::TearDown();
  }

  // Runs `click` with `form` closed under its box at `box`: that box comes up, the form goes
  // while it is up, and the click ends with it, no box after it and none of the scripted ones
  // left over.
  void closeUnder(VbForm* form, const QString& box, const std::function<void()>& click) {
    closing_.arm(form, box);
    click();
    closing_.disarm();
    EXPECT_EQ(boxes().pending(), 0);
    ASSERT_EQ(closing_.shown.size(), 1) << "a box came after the form was gone: "
                                        << closing_.shown.join(" | ").toStdString();
    EXPECT_TRUE(closing_.shown[0].contains(box)) << closing_.shown[0].toStdString();
    EXPECT_TRUE(closing_.closedInside);
  }
  // The same, and the file is as it was: nothing was written that the box came before.
  void expectClosedUnder(VbForm* form, const QString& box, const std::function<void()>& click) {
    const QString before = DatabaseDump(dbPath());
    closeUnder(form, box, click);
    EXPECT_EQ(DatabaseDump(dbPath()), before) << "written after a box the form was closed under";
  }

  // Runs `open`, which loads a form, with the form closed under its load's box at `box`: that box
  // comes up, the form goes while it is up (found by `loading` then), and the opening ends with
  // it: nothing opened, no box after it, no form of the kind left, and nothing written.
  void closeUnderLoad(const std::function<VbForm*()>& loading, const QString& box,
                      const std::function<VbForm*()>& open) {
    const QString before = DatabaseDump(dbPath());
    closing_.armAtLoad(loading, box);
    VbForm* opened = open();
    closing_.disarm();
    EXPECT_EQ(opened, nullptr) << "a form opened that went under its load's box";
    EXPECT_EQ(boxes().pending(), 0);
    ASSERT_EQ(closing_.shown.size(), 1) << "a box came after the form was gone: "
                                        << closing_.shown.join(" | ").toStdString();
    EXPECT_TRUE(closing_.shown[0].contains(box)) << closing_.shown[0].toStdString();
    EXPECT_TRUE(closing_.closedInside);
    EXPECT_EQ(loading(), nullptr);
    EXPECT_EQ(DatabaseDump(dbPath()), before) << "written after a box the form was closed under";
  }
  // The same for the form F, opened from the menu.
  template <class F>
  void openClosedUnder(const QString& box) {
    closeUnderLoad([] { return static_cast<VbForm*>(LoadedForm<F>()); }, box, [] {
      F* f = ShowForm<F>();
      return static_cast<VbForm*>(f);
    });
  }

  FormClosingBox closing_;
};
