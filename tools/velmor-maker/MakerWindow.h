// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Source.h"

#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <functional>

class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QUrl;
class TQuestionPreview;

// The teacher's window on velmor-quiz: a questions file opened or begun from a starter, checked
// again each time it is saved, its questions and findings listed and each question shown as
// the pupil will see it; the quiz made by velmor-quiz in a process of its own, which a cancel
// ends before it has put anything in place; the quiz played and put in the menu; and any quiz
// folder checked.
class TMakerWindow : public QWidget {
  Q_OBJECT

public:
  // Tool is the velmor-quiz program that makes the quiz, Quiz the velmor that plays it.
  TMakerWindow(const QString& Tool, const QString& Quiz, QWidget* Parent = nullptr);
  ~TMakerWindow() override;

  // What the window asks of the desktop. Tests replace them, so that no dialog box opens and
  // no program starts.
  std::function<QString()> ChooseNewFile;     // where to write a new questions file; "" cancels
  std::function<QString()> ChooseSourceFile;  // a questions file to open; "" cancels
  std::function<QString()> ChooseQuizFolder;  // a quiz folder to check; "" cancels
  std::function<bool(const QUrl&)> OpenUrl;   // opens a file in the desktop's own editor
  std::function<bool(const QString& Program, const QStringList& Arguments,
                     const QString& WorkingFolder)>
      StartProgram;

  void OpenSource(const QString& Path);
  void NewSource();
  void MakeQuiz();
  void AddToMenu();
  void CancelMake();
  void Play();
  void CheckQuizFolder();

  QString Source() const { return FSource; }
  QString QuizFolder() const;
  QString Language() const;
  bool Making() const { return FMake.state() != QProcess::NotRunning; }

signals:
  // After each check of the questions file.
  void SourceChecked();
  // After each run of make: its exit status, -1 when it was cancelled or could not start.
  void MakeFinished(int Status);

protected:
  void dragEnterEvent(QDragEnterEvent* Event) override;
  void dropEvent(QDropEvent* Event) override;

private:
  void CreateLayout();
  void CreateShortcuts();
  void CheckSourceNow();
  void WatchSource();
  void SourceChanged();
  void ShowQuestion(int Row);
  void FindingChosen(QListWidgetItem* Item);
  void StartMake(bool Launcher);
  void MakeOutput();
  void MakeEnded(int ExitCode, QProcess::ExitStatus Status);
  void UpdateActions();
  void SetStatus(const QString& Text);

  QString FTool;
  QString FQuiz;
  QString FSource;
  // The quiz folder follows the source until the teacher names another.
  bool FFolderChosen = false;
  std::vector<TSourceQuestion> FQuestions;
  QFileSystemWatcher* FWatcher = nullptr;
  // Editors save in several steps (a new file, then a rename): the check waits until they end.
  QTimer FRecheck;
  QProcess FMake;
  QByteArray FMakeOut;
  bool FCancelled = false;

  QPushButton* FNewButton = nullptr;
  QPushButton* FOpenButton = nullptr;
  QLabel* FSourceLabel = nullptr;
  QRadioButton* FUk = nullptr;
  QRadioButton* FRu = nullptr;
  QLineEdit* FFolderEdit = nullptr;
  QListWidget* FQuestionList = nullptr;
  QListWidget* FFindingList = nullptr;
  TQuestionPreview* FPreview = nullptr;
  QPushButton* FMakeButton = nullptr;
  QPushButton* FCancelButton = nullptr;
  QPushButton* FPlayButton = nullptr;
  QPushButton* FMenuButton = nullptr;
  QPushButton* FCheckButton = nullptr;
  QProgressBar* FProgress = nullptr;
  QPlainTextEdit* FMessages = nullptr;
  QLabel* FStatus = nullptr;
};

// The starter questions file in the quiz language Language ("uk" or "ru"): a comment line on
// the format in the teacher's language, then two example questions.
QString StarterText(const QString& Language);
