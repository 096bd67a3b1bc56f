#include "support/fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <sqlite3.h>

#include "data/billnumbers.h"
#include "data/schema.h"
#include "data/vbdes.h"
#include "framework/mainmenus.h"
#include "framework/vbform.h"
#include "globals.h"
#include "platform/programlock.h"
#include "platform/system.h"
#include "support/first_box.h"
#include "support/input.h"

void ScriptedMessageBoxes::expect(const QString& prompt, int answer) {
  expected_.push_back({prompt, false, {}, 0, answer});
}

void ScriptedMessageBoxes::expect(const QString& prompt, const QString& title, int style, int answer) {
  expected_.push_back({prompt, true, title, style, answer});
}

void ScriptedMessageBoxes::allowAny(int answer) {
  permissive_ = true;
  permissiveAnswer_ = answer;
}

void ScriptedMessageBoxes::strict() { permissive_ = false; }

QStringList ScriptedMessageBoxes::prompts() const {
  QStringList out;
  for (const auto& b : shown_) out << b.prompt;
  return out;
}

int ScriptedMessageBoxes::scriptedAnswer(const QString& prompt, int style, const QString& title) {
  int answer = (style & 0x7) == vbYesNo ? vbNo : vbOK;
  if (!expected_.empty() && expected_.front().prompt == prompt) {
    const Expected e = expected_.front();
    expected_.pop_front();
    if (e.checkTitleAndStyle) {
      EXPECT_EQ(e.title.toStdString(), title.toStdString()) << "title of \"" << prompt.toStdString() << "\"";
      EXPECT_EQ(e.style, style) << "style of \"" << prompt.toStdString() << "\"";
    }
    answer = e.answer;
  } else if (permissive_) {
    answer = permissiveAnswer_;
  } else {
    ADD_FAILURE() << "unexpected message box: \"" << prompt.toStdString() << "\" (title \""
                  << title.toStdString() << "\", style " << style << ")"
                  << (expected_.empty() ? std::string()
                                        : ", expected \"" + expected_.front().prompt.toStdString() + "\"");
  }
  shown_.push_back({prompt, style, title, answer});
  return answer;
}

namespace {

QMessageBox::StandardButton buttonFor(int answer) {
  switch (answer) {
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    case vbCancel: return QMessageBox::Cancel;
    default: return QMessageBox::Ok;
  }
}

}  // namespace

int ScriptedMessageBoxes::show(const QString& prompt, int style, const QString& title) {
  const int answer = scriptedAnswer(prompt, style, title);
  const QPointer<QWidget> before = QApplication::activeWindow();
  FirstBoxShown ours;
  // Answered once the box has been the active window for two rounds of its loop (what was posted
  // before it ran in the first), or after some fifty rounds on top of every other window; a box
  // shown over it meanwhile waits its own turn first.
  QTimer answering;
  answering.setInterval(1);
  int onTop = 0;
  int active = 0;
  QObject::connect(&answering, &QTimer::timeout, [&] {
    QMessageBox* box = ours.box();
    if (!box || QApplication::activeModalWidget() != box) return;
    ++onTop;
    if (QApplication::activeWindow() == box) ++active;
    if (active < 2 && onTop < 50) return;
    QAbstractButton* button = box->button(buttonFor(answer));
    // A box of one button takes any answer as that button: "Yes to whatever asks" answers a
    // message with its OK.
    if (!button && box->buttons().size() == 1) button = box->buttons().front();
    if (!button) {
      ADD_FAILURE() << "the box \"" << prompt.toStdString() << "\" has no button for answer " << answer;
      button = box->buttons().value(0);
    }
    answering.stop();
    Click(button);
  });
  answering.start();
  const int shown = qt_->show(prompt, style, title);
  answering.stop();
  // Qt gives the window back on a desktop; the offscreen platform leaves it to whoever is next.
  if (before && !QApplication::activeModalWidget()) QApplication::setActiveWindow(before);
  return shown;
}

namespace {
void copyTree(const QString& from, const QString& to) {
  QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString src = it.next();
    const QString rel = QDir(from).relativeFilePath(src);
    QDir().mkpath(QFileInfo(QDir(to).filePath(rel)).path());
    QFile::copy(src, QDir(to).filePath(rel));
  }
}
}  // namespace

void HalvionTest::SetUp() {
  ResetGlobals();
  dir_ = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(dir_->isValid());
  copyTree(QStringLiteral(HALVION_ASSETS_DIR), dir_->path());
  SetAppPath(dir_->path());
  CreateDatabase(dbPath());

  // What the case before left to go once its loop ran (a form's window, a box) goes before this
  // one starts, not in the middle of it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  SetMessageBoxService(nullptr);
  boxes_ = std::make_shared<ScriptedMessageBoxes>(SetMessageBoxService(nullptr));
  SetMessageBoxService(boxes_);
  printer_ = std::make_shared<RecordingPrinter>();
  SetPrinter(printer_);
  ends_ = std::make_shared<int>(0);
  SetEndHandler([ends = ends_] { ++*ends; });
  setToday(defaultToday());
}

void HalvionTest::RecordMainMenus(QStringList& into) {
  SetMainMenuHooks(nullptr, [&into](QLineEdit*) { into << "hide"; }, [&into](QLineEdit*) { into << "show"; });
}

void HalvionTest::TearDown() {
  EXPECT_EQ(boxes_->pending(), 0) << "expected message boxes were never shown";
  // Before the forms go: a hook may record into a test's local list that is gone by now.
  ClearMainMenuHooks();
  ResetForms();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ResetGlobals();
  UnlockDatabaseFile();
  SetMessageBoxService(nullptr);
  SetPrinter(nullptr);
  SetEndHandler({});
  SetClock({});
  SetAppPath({});
  SetCipherScratch({});
  SetPrintedBillReadersWaitForTests(kPrintedBillReadersWait);
  dir_.reset();
}

QString HalvionTest::folder() const { return dir_->path(); }
QString HalvionTest::dbPath() const { return QDir(dir_->path()).filePath(QString::fromLatin1(kDatabaseFileName)); }

void HalvionTest::setToday(const QDate& date) {
  SetClock([date] { return QDateTime(date, QTime(10, 30)); });
}

std::shared_ptr<Connection> HalvionTest::openDb() const {
  auto con = std::make_shared<Connection>();
  con->Open(dbPath());
  return con;
}

void HalvionTest::exec(const QString& sql) const {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(dbPath().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  char* err = nullptr;
  const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err);
  const std::string msg = err ? err : "";
  sqlite3_free(err);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << msg << " in: " << sql.toStdString();
}

QString HalvionTest::scalar(const QString& sql) const {
  sqlite3* db = nullptr;
  QString out;
  if (sqlite3_open_v2(dbPath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL)
      out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}
