// SPDX-License-Identifier: MIT
#include "workbench/workbench_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>

#include "workbench/oc_page.h"
#include "workbench/oc_plot_widget.h"
#include "workbench/page_printer.h"
#include "workbench/plans_page.h"
#include "workbench/plot_export.h"
#include "workbench/records_page.h"
#include "workbench/result_table_model.h"
#include "workbench/rules_page.h"
#include "workbench/save_names.h"
#include "workbench/survey_page.h"
#include "workbench/window_fit.h"
#include "workbench/workbench_language.h"

namespace lqas {

namespace {

// Long documents (10,000 areas run to hundreds of pages) say how far they
// are and can be cancelled; the window stays drawn meanwhile, its input
// held by the dialog.
TPrintProgress ShowPages(QProgressDialog& progress) {
  progress.setWindowModality(Qt::WindowModal);
  // In milliseconds: a job expected to finish sooner shows no dialog.
  progress.setMinimumDuration(700);
  // The function holds the dialog by reference, so the dialog must live until the job ends; the
  // callers keep it on their stack for that time.
  return [&progress](int done, int pages) {
    // The dialogs are made with the range 0 to 0, as the number of pages is known only once the
    // job reports it.
    progress.setMaximum(pages);
    progress.setLabelText(
        QCoreApplication::translate("lqas::WorkbenchWindow", "Page %1 of %2").arg(done).arg(pages));
    progress.setValue(done);
    // Until the dialog shows and holds the window's input, no key or click
    // may start another job.
    QCoreApplication::processEvents(progress.isVisible() ? QEventLoop::AllEvents
                                                         : QEventLoop::ExcludeUserInputEvents);
    return !progress.wasCanceled();
  };
}

// The size for a plot that is hidden or too small on screen to be a useful measure; see
// writeCurve.
const QSize kExportedPlotSize(720, 480);
const QSize kFirstSize(1100, 720);
// In milliseconds, as QStatusBar::showMessage takes it.
constexpr int kSavedMessageTime = 5000;
const char kFolderKey[] = "files/folder";

// A table with the keyboard's focus is framed, as a field with it is.
const char kStyleSheet[] =
    "*[invalid=\"true\"] { border: 2px solid #d32f2f; border-radius: 2px; }"
    "QAbstractItemView:focus { border: 2px solid palette(highlight); }";

QString NativePath(const QString& path) { return QDir::toNativeSeparators(path); }

// Through a temporary file, so that a failed write leaves no half file.
QString WriteFile(const QString& path, const std::string& bytes) {
  // QSaveFile puts the new file in place only at commit. A return before that leaves a file
  // already at the path as it was. An empty result means success, as with the other functions here
  // that return a problem.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0 ||
      !file.commit())
    return QCoreApplication::translate("lqas::WorkbenchWindow", "Could not write %1.").arg(NativePath(path));
  return {};
}

}  // namespace

// The order matters. The tabs come first, because createMenus makes a View entry for each; the
// menus come before anything that calls pageChanged, which uses their actions. That is also why
// currentChanged is connected late: adding the first tab emits it.
WorkbenchWindow::WorkbenchWindow(QWidget* parent)
    : QMainWindow(parent),
      pages_(new QTabWidget),
      plansPage_(new PlansPage),
      rulesPage_(new RulesPage),
      ocPage_(new OcPage),
      surveyPage_(new SurveyPage),
      recordsPage_(new RecordsPage),
      statusText_(new QLabel) {
  setStyleSheet(QLatin1String(kStyleSheet));
  setAcceptDrops(true);
  for (WorkbenchPage* page :
       std::initializer_list<WorkbenchPage*>{plansPage_, rulesPage_, ocPage_, surveyPage_, recordsPage_}) {
    pages_->addTab(page, page->title());
    // The signal's text is dropped and showProblem asks the current page instead, so a problem on
    // a hidden page does not replace the one in view.
    connect(page, &WorkbenchPage::problemChanged, this, &WorkbenchWindow::showProblem);
  }
  pages_->setDocumentMode(true);
  setCentralWidget(pages_);
  pages_->setObjectName(QStringLiteral("pages"));
  statusText_->setObjectName(QStringLiteral("status"));
  statusBar()->addWidget(statusText_, 1);
  connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& message) {
    // The message has timed out or been cleared. Forgetting the name keeps a later change of
    // language from showing it again.
    if (message.isEmpty()) savedFile_.clear();
  });
  createMenus();
  retranslate();
  connect(pages_, &QTabWidget::currentChanged, this, &WorkbenchWindow::pageChanged);
  connect(surveyPage_, &SurveyPage::openRequested, this, &WorkbenchWindow::chooseSurvey);
  connect(surveyPage_, &SurveyPage::reportRequested, this, &WorkbenchWindow::chooseReport);
  connect(recordsPage_, &RecordsPage::openRequested, this, &WorkbenchWindow::chooseSurvey);
  restoreSettings();
  // Needed even after restoreSettings, since a restored page that is already the current one emits
  // no currentChanged.
  pageChanged();
}

// The action starts without text. Its source text goes into texts_ as a bare pointer, and
// retranslate sets it in the current language, so the text must be a literal or otherwise outlive
// the window.
QAction* WorkbenchWindow::addMenuEntry(QMenu* menu, const char* name, const char* text,
                                       const QKeySequence& keys, void (WorkbenchWindow::*slot)()) {
  QAction* action = menu->addAction(QString());
  action->setObjectName(QLatin1String(name));
  action->setShortcut(keys);
  connect(action, &QAction::triggered, this, slot);
  texts_.push_back({action, text});
  return action;
}

QMenu* WorkbenchWindow::addTranslatedMenu(QMenu* parent, const char* text) {
  QMenu* menu = parent ? parent->addMenu(QString()) : menuBar()->addMenu(QString());
  // A menu's title is the text of its menuAction, which lets retranslate treat menus and entries
  // alike.
  texts_.push_back({menu->menuAction(), text});
  return menu;
}

void WorkbenchWindow::createMenus() {
  QMenu* file = addTranslatedMenu(nullptr, QT_TR_NOOP("&File"));
  openAction_ = addMenuEntry(file, "open", QT_TR_NOOP("&Open Survey…"), QKeySequence::Open,
                             &WorkbenchWindow::chooseSurvey);
  file->addSeparator();
  exportCsvAction_ = addMenuEntry(file, "exportCsv", QT_TR_NOOP("Export Table as &CSV…"),
                                  QKeySequence(tr("Ctrl+Shift+C")), &WorkbenchWindow::chooseCsv);
  exportCurveAction_ = addMenuEntry(file, "exportCurve", QT_TR_NOOP("Export C&urve…"),
                                    QKeySequence(tr("Ctrl+Shift+U")), &WorkbenchWindow::chooseCurve);
  exportPdfAction_ = addMenuEntry(file, "exportPdf", QT_TR_NOOP("Export Page as P&DF…"),
                                  QKeySequence(tr("Ctrl+Shift+P")), &WorkbenchWindow::choosePdf);
  printAction_ =
      addMenuEntry(file, "print", QT_TR_NOOP("&Print…"), QKeySequence::Print, &WorkbenchWindow::print);
  file->addSeparator();
  // Quits by closing the window, so that closeEvent saves the settings.
  QAction* quit = file->addAction(QString(), this, &QWidget::close);
  texts_.push_back({quit, QT_TR_NOOP("&Quit")});
  quit->setShortcut(QKeySequence::Quit);
  quit->setMenuRole(QAction::QuitRole);

  QMenu* edit = addTranslatedMenu(nullptr, QT_TR_NOOP("&Edit"));
  copyAction_ =
      addMenuEntry(edit, "copy", QT_TR_NOOP("&Copy Table"), QKeySequence::Copy, &WorkbenchWindow::copyTable);
  pasteAction_ = addMenuEntry(edit, "paste", QT_TR_NOOP("&Paste Survey Rows"), QKeySequence::Paste,
                              &WorkbenchWindow::pasteTable);

  QMenu* view = addTranslatedMenu(nullptr, QT_TR_NOOP("&View"));
  // The pages' titles with a letter each, unlike the tabs', which have none.
  const QHash<QString, const char*> entries{
      {QStringLiteral("plans"), QT_TR_NOOP("&Plans")},
      {QStringLiteral("rules"), QT_TR_NOOP("&Decision rules")},
      {QStringLiteral("curves"), QT_TR_NOOP("&Operating characteristic")},
      {QStringLiteral("survey"), QT_TR_NOOP("Survey &results")},
      {QStringLiteral("records"), QT_TR_NOOP("Survey re&cords")}};
  for (int i = 0; i < pages_->count(); ++i) {
    QAction* show = view->addAction(QString(), this, [this, i] { pages_->setCurrentIndex(i); });
    // The first tab gets Ctrl+1 and the fifth, where i is 4, Ctrl+5. The key codes of the digits
    // end at 9, which limits this to nine pages.
    show->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + i)));
    texts_.push_back({show, entries.value(page(i)->id())});
  }
  view->addSeparator();
  createLanguageMenu(addTranslatedMenu(view, QT_TR_NOOP("&Language")));

  QMenu* help = addTranslatedMenu(nullptr, QT_TR_NOOP("&Help"));
  QAction* aboutAction = help->addAction(QString(), this, &WorkbenchWindow::about);
  texts_.push_back({aboutAction, QT_TR_NOOP("&About LQAS Workbench")});
  aboutAction->setMenuRole(QAction::AboutRole);
  QAction* aboutQt = help->addAction(QString(), qApp, &QApplication::aboutQt);
  texts_.push_back({aboutQt, QT_TR_NOOP("About &Qt")});
  aboutQt->setMenuRole(QAction::AboutQtRole);
}

// Each language by its own name, the system's first; the choice is kept.
void WorkbenchWindow::createLanguageMenu(QMenu* menu) {
  // An action group is exclusive by default, so ticking one language clears the others.
  auto* choices = new QActionGroup(menu);
  const auto add = [this, menu, choices](const QString& code, const QString& name) {
    QAction* action = menu->addAction(name);
    action->setObjectName(QStringLiteral("language-") + (code.isEmpty() ? QStringLiteral("system") : code));
    action->setCheckable(true);
    action->setChecked(code == AppliedLanguage());
    choices->addAction(action);
    languageActions_.push_back({action, code});
    connect(action, &QAction::triggered, this, [code] {
      if (code == AppliedLanguage()) return;
      SaveLanguage(code);
      // The menu is not updated here: the LanguageChange that follows reaches retranslate, which
      // sets the texts and the ticks.
      ApplyLanguage(code);
    });
    return action;
  };
  texts_.push_back({add(QString(), QString()), QT_TR_NOOP("System")});
  for (const TWorkbenchLanguage& language : WorkbenchLanguages()) add(language.Code, language.Name);
}

// Runs once during construction, where it gives the menus their first texts, and again at each
// LanguageChange. A visible text set elsewhere must be added here or to texts_, or it stays in the
// old language.
void WorkbenchWindow::retranslate() {
  setWindowTitle(tr("LQAS Workbench"));
  statusText_->setAccessibleName(tr("Status"));
  for (const auto& [action, text] : texts_) action->setText(tr(text));
  for (int i = 0; i < pages_->count(); ++i) pages_->setTabText(i, page(i)->title());
  // setChecked does not emit triggered, so moving the tick starts no second switch.
  for (const auto& [action, code] : languageActions_) action->setChecked(code == AppliedLanguage());
  // A message still showing is made again in the new language, and its time starts over.
  if (!savedFile_.isEmpty()) showSaved();
}

void WorkbenchWindow::showSaved() {
  statusBar()->showMessage(tr("Saved %1").arg(savedFile_), kSavedMessageTime);
}

void WorkbenchWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

WorkbenchPage* WorkbenchWindow::currentPage() const {
  // The cast holds as long as only WorkbenchPage objects are added as tabs.
  return static_cast<WorkbenchPage*>(pages_->currentWidget());
}

void WorkbenchWindow::showPage(WorkbenchPage* page) { pages_->setCurrentWidget(page); }

WorkbenchPage* WorkbenchWindow::page(int index) const {
  return static_cast<WorkbenchPage*>(pages_->widget(index));
}

// Prefers the page in view, then the first in tab order that takes tables. openSurvey and
// dropEvent use the result directly, so at least one page must take them.
WorkbenchPage* WorkbenchWindow::tablePage() const {
  if (currentPage()->takesTables()) return currentPage();
  for (int i = 0; i < pages_->count(); ++i)
    if (page(i)->takesTables()) return page(i);
  return nullptr;
}

void WorkbenchWindow::pageChanged() {
  const WorkbenchPage* page = currentPage();
  exportCurveAction_->setEnabled(page->plot() != nullptr);
  // Pasting goes to the current page only, whereas opening and dropping may switch to another
  // through tablePage.
  pasteAction_->setEnabled(page->takesTables());
  showProblem();
}

void WorkbenchWindow::showProblem() { statusText_->setText(currentPage()->problem()); }

QString WorkbenchWindow::exportCsv(const QString& path) {
  // A file of headers alone would pass for results.
  if (const QString empty = currentPage()->emptyReason(); !empty.isEmpty()) return empty;
  return confirmSaved(path, WriteFile(path, currentPage()->csv()));
}

QString WorkbenchWindow::exportCurve(const QString& path) { return confirmSaved(path, writeCurve(path)); }

QString WorkbenchWindow::exportPdf(const QString& path) {
  QProgressDialog progress(tr("Writing %1…").arg(QFileInfo(path).fileName()), tr("Cancel"), 0, 0, this);
  // The arguments are evaluated first, so the document is written, or has failed, before
  // confirmSaved looks at the outcome.
  return confirmSaved(path, ExportPagePdf(*currentPage(), path, ShowPages(progress)));
}

// Announces a file only when the problem is empty, and hands the problem back unchanged for the
// caller to report.
QString WorkbenchWindow::confirmSaved(const QString& path, const QString& problem) {
  if (problem.isEmpty()) {
    savedFile_ = QFileInfo(path).fileName();
    showSaved();
  }
  return problem;
}

QString WorkbenchWindow::writeCurve(const QString& path) const {
  const OcPlotWidget* plot = currentPage()->plot();
  if (!plot) return tr("This page has no curve.");
  if (plot->curves().empty()) {
    // The page's own reason, where it has one, tells more than the general sentence.
    const QString empty = currentPage()->emptyReason();
    return empty.isEmpty() ? tr("No curve is drawn.") : empty;
  }
  // The extension decides: "curve.CSV" writes the points, and other names go to ExportPlot as a
  // picture.
  if (QFileInfo(path).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0)
    return WriteFile(path, currentPage()->curveCsv());
  // The picture matches the plot on screen from 320 by 200 up. One shown at 300 by 400 is too
  // narrow and is exported at 720 by 480, as is a hidden one.
  const QSize size =
      plot->isVisible() && plot->width() >= 320 && plot->height() >= 200 ? plot->size() : kExportedPlotSize;
  return ExportPlot(*plot, path, size, plot->devicePixelRatioF());
}

QString WorkbenchWindow::openSurvey(const QString& path) {
  WorkbenchPage* page = tablePage();
  // The page is chosen before the read because it sets the limits for the file.
  auto read = ReadWholeFile(path, page->tableLimits());
  if (const auto* problem = std::get_if<TFileProblem>(&read)) return (*problem)();
  // Reached only after a successful read, so a file that cannot be read changes neither the tab
  // nor the table.
  showPage(page);
  page->loadTable(std::get<std::string>(std::move(read)), QFileInfo(path).fileName());
  return {};
}

void WorkbenchWindow::copyTable() {
  // Tab-separated text pastes into the cells of a spreadsheet.
  QApplication::clipboard()->setText(TabSeparated(currentPage()->table()));
}

void WorkbenchWindow::pasteTable() {
  if (!currentPage()->takesTables()) return;
  const QString text = QApplication::clipboard()->text();
  // An empty clipboard, or one without text, leaves the page's table as it is.
  if (!text.isEmpty()) currentPage()->loadTable(text.toStdString(), TTableSource::Pasted());
}

void WorkbenchWindow::chooseSurvey() {
  const QString path = QFileDialog::getOpenFileName(this, tr("Open Survey"), lastFolder(),
                                                    tr("CSV files (*.csv *.txt *.tsv);;All files (*)"));
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return;
  keepFolder(path);
  reportFailure(openSurvey(path));
}

// Suggests a name built from the current page's id and the kind of content, in the folder used
// last. Returns an empty path on cancel, and then the remembered folder stays as it was.
QString WorkbenchWindow::chooseSavePath(const QString& title, const QString& fileTypes, TSaved what) {
  QString fileType;
  const QString suggested = SuggestedSavePath(lastFolder(), SavedName(currentPage()->id(), what));
  const QString path =
      WithTypeExtension(QFileDialog::getSaveFileName(this, title, suggested, fileTypes, &fileType), fileType);
  if (!path.isEmpty()) keepFolder(path);
  return path;
}

void WorkbenchWindow::chooseCsv() {
  const QString path = chooseSavePath(tr("Export Table as CSV"), tr("CSV files (*.csv)"), TSaved::Table);
  if (!path.isEmpty()) reportFailure(exportCsv(path));
}

void WorkbenchWindow::chooseReport() {
  const QString path = chooseSavePath(tr("Save Report"), tr("Text files (*.txt)"), TSaved::Table);
  // Takes the report from the survey page itself, whose button leads here, and not from the
  // current page as the exports do.
  if (!path.isEmpty()) reportFailure(confirmSaved(path, WriteFile(path, surveyPage_->report())));
}

void WorkbenchWindow::chooseCurve() {
  const QString path = chooseSavePath(
      tr("Export Curve"),
      tr("PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf);;CSV points (*.csv)"), TSaved::Curve);
  if (!path.isEmpty()) reportFailure(exportCurve(path));
}

void WorkbenchWindow::choosePdf() {
  const QString path = chooseSavePath(tr("Export Page as PDF"), tr("PDF documents (*.pdf)"), TSaved::Page);
  if (!path.isEmpty()) reportFailure(exportPdf(path));
}

QString WorkbenchWindow::lastFolder() const {
  return QSettings().value(QLatin1String(kFolderKey)).toString();
}

void WorkbenchWindow::keepFolder(const QString& path) {
  // Stored as an absolute path, so it does not depend on the directory the program is next started
  // in.
  QSettings().setValue(QLatin1String(kFolderKey), QFileInfo(path).absolutePath());
}

void WorkbenchWindow::print() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  QProgressDialog progress(tr("Printing…"), tr("Cancel"), 0, 0, this);
  PrintPage(*currentPage(), printer, ShowPages(progress));
}

void WorkbenchWindow::about() {
  QMessageBox::about(this, tr("About LQAS Workbench"),
                     tr("<h3>LQAS Workbench %1</h3>"
                        "<p>Sampling plans, decision rules, operating characteristics and survey "
                        "classification for lot quality assurance sampling, with exact risks.</p>"
                        "<p>Released under the MIT licence.</p>")
                         .arg(QApplication::applicationVersion()));
}

void WorkbenchWindow::reportFailure(const QString& problem) {
  // An empty problem means success or nothing to report, so callers can pass any result straight
  // in.
  if (!problem.isEmpty()) QMessageBox::warning(this, windowTitle(), problem);
}

void WorkbenchWindow::closeEvent(QCloseEvent* event) {
  saveSettings();
  event->accept();
}

void WorkbenchWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QMimeData* data = event->mimeData();
  // Must accept the same data as dropEvent. Only the first address counts, and one that is not a
  // local file is still welcome if text comes with it.
  if ((data->hasUrls() && !data->urls().isEmpty() && data->urls().front().isLocalFile()) || data->hasText())
    event->acceptProposedAction();
}

void WorkbenchWindow::dropEvent(QDropEvent* event) {
  const QMimeData* data = event->mimeData();
  // Files are tested before text, since a dragged file may carry its path as text too, which would
  // otherwise be loaded as rows.
  if (data->hasUrls() && !data->urls().isEmpty() && data->urls().front().isLocalFile()) {
    reportFailure(openSurvey(data->urls().front().toLocalFile()));
  } else if (data->hasText()) {
    WorkbenchPage* page = tablePage();
    showPage(page);
    page->loadTable(data->text().toStdString(), TTableSource::Dropped());
  }
  event->acceptProposedAction();
}

// Each page's inputs are kept under its id, so that adding or moving a
// page hands no page another's inputs. Inputs kept by tab position, as
// they once were, are left unread.
void WorkbenchWindow::saveSettings() const {
  QSettings settings;
  settings.setValue(QStringLiteral("window/geometry"), saveGeometry());
  settings.setValue(QStringLiteral("window/page"), currentPage()->id());
  for (int i = 0; i < pages_->count(); ++i) {
    // The group puts the id before each key the page writes. restoreSettings must open the same
    // group to find them, and each group is closed before the next, or they would nest.
    settings.beginGroup(page(i)->id());
    page(i)->save(settings);
    settings.endGroup();
  }
}

void WorkbenchWindow::restoreSettings() {
  QSettings settings;
  // False when no geometry was saved or the saved bytes are not usable; the first size applies
  // then.
  if (restoreGeometry(settings.value(QStringLiteral("window/geometry")).toByteArray())) {
    wantedSize_ = size();
    fitToScreen(true);
  } else {
    wantedSize_ = kFirstSize;
    resize(kFirstSize);
    fitToScreen(false);
  }
  const QString shown = settings.value(QStringLiteral("window/page")).toString();
  for (int i = 0; i < pages_->count(); ++i) {
    settings.beginGroup(page(i)->id());
    page(i)->restore(settings);
    settings.endGroup();
    // An id that matches no page leaves the current tab as it is.
    if (page(i)->id() == shown) pages_->setCurrentIndex(i);
  }
}

// A first window is left where the window manager puts it, only made
// small enough; a restored one is also moved back onto the screen.
// The frame is known only once the window manager has drawn it, where the
// window platform says it at all: until then one of the style's sizes is
// fitted, and the window is fitted again to the frame drawn.
void WorkbenchWindow::fitToScreen(bool place) {
  // There is no screen under the centre when the window lies off them all, for instance after a
  // monitor was unplugged; the widget's own screen serves then.
  const QScreen* shown = QGuiApplication::screenAt(geometry().center());
  if (!shown) shown = screen();
  if (!shown) return;
  const QRect frame = frameGeometry();
  const QRect inner = geometry();
  // The frame's width on each side: an inner area at 104, 130 in a frame at 100, 100 gives 4 on
  // the left and 30 on top. All four are zero while no frame is known, which FrameToFit takes as
  // the sign to use the style's sizes.
  const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                         frame.right() - inner.right(), frame.bottom() - inner.bottom());
  // The size wanted, not the one fitted to a frame guessed before.
  const QRect fitted = FitWindow(shown->availableGeometry(), QRect(inner.topLeft(), wantedSize_),
                                 FrameToFit(margins, style()->pixelMetric(QStyle::PM_TitleBarHeight),
                                            style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth)));
  // Nothing to do, and no needless move or resize event.
  if (fitted == inner) return;
  if (place)
    setGeometry(fitted);
  else
    resize(fitted.size());
}

// The window manager places a new window and draws its frame after it is
// shown: a frame below a panel can take the status bar off the screen.
void WorkbenchWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // Waits for the first show and for a frame that differs from the inner area, then acts once, so
  // that later moves by the user are left alone.
  if (fittedOnShow_ && !fittedToFrame_ && frameGeometry() != geometry()) {
    // Set before the fit, because setGeometry can cause another move event, which would enter here
    // again.
    fittedToFrame_ = true;
    fitToScreen(true);
  }
}

void WorkbenchWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Spontaneous show events come from the window system, as when a minimised window returns; only
  // the program's own first show fits the window.
  if (!event->spontaneous() && !fittedOnShow_) {
    fittedOnShow_ = true;
    fitToScreen(true);
  }
}

}  // namespace lqas
