/*
 * Shows a finished game line by line, with a summary above it and, when a coach is given, its
 * turning points and chart. Both constructors store a function that tells the review to a sink,
 * then call Build, which makes the widgets once and ends with Fill. Fill tells the review again
 * through a Collector and replaces the shown and the copied text, so it can be repeated. It runs
 * again when the coach reports that this log's analysis is ready.
 */
#include "dialogs/ReviewDialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <map>

#include "computer/Coach.h"
#include "dialogs/CoachChart.h"
#include "dialogs/CoachService.h"
#include "rules/GameReview.h"
#include "table/Words.h"

namespace tarvik::ui {

namespace {

// The copy and close buttons have letters of their own: two buttons on one letter only
// take turns at the focus.

constexpr const char* kRed = "#c00000";
constexpr const char* kSwapBackground = "#ffe38a";

// Escaped text with the red suits' cards in red.
QString Coloured(const QString& text) {
  // Takes the whole run of non-space characters up to a red suit sign, so in "10♥" the rank turns
  // red too. The text is escaped first and the spans are added afterwards; the other way round the
  // tags would be shown as text.
  static const QRegularExpression redCard(QStringLiteral("(\\S*[♥♦])"));
  QString html = text.toHtmlEscaped();
  html.replace(redCard, QStringLiteral("<span style=\"color:%1\">\\1</span>").arg(kRed));
  return html;
}

// Builds the plain and the HTML form side by side as the lines arrive. The notes have to be filled
// in before the telling starts, since a line already taken is not revisited.
struct Collector : ReviewSink {
  QString plain, html, summary;
  std::map<int, QString> notes;  // the coach's note by the log entry of the player's move
  void Line(const ReviewLine& line) override {
    QString text = QString::fromUtf8(line.text);
    // The note joins the text before the colouring, so its cards turn red as well and it reaches
    // both forms.
    if (line.kind == ReviewLineKind::Move) {
      const auto note = notes.find(line.entry);
      if (note != notes.end()) {
        text += note->second;
        notes.erase(note);  // on the first line of the move only
      }
    }
    const QString c = Coloured(text);
    switch (line.kind) {
      case ReviewLineKind::Heading:
        plain += text + QLatin1Char('\n');
        html += QStringLiteral("<h3>%1</h3>").arg(c);
        break;
      case ReviewLineKind::Bout:
        plain += QLatin1Char('\n') + text + QLatin1Char('\n');
        html += QStringLiteral("<p style=\"margin-top:8px; margin-bottom:0\"><b>%1</b></p>").arg(c);
        break;
      case ReviewLineKind::Move:
        plain += QStringLiteral("  ") + text + QLatin1Char('\n');
        html += QStringLiteral("<p style=\"margin:0 0 0 16px\">%1</p>").arg(c);
        break;
      case ReviewLineKind::Swap:
        plain += QStringLiteral("  ! ") + text + QLatin1Char('\n');
        html += QStringLiteral("<p style=\"margin:0 0 0 16px; background-color:%1\"><b>%2</b></p>")
                    .arg(kSwapBackground, c);
        break;
      case ReviewLineKind::Result:
        plain += QLatin1Char('\n') + text + QLatin1Char('\n');
        html += QStringLiteral("<p style=\"margin-top:8px\"><b>%1</b></p>").arg(c);
        break;
      // Goes into the plain text but not into the HTML, because the label above the lines already
      // shows it.
      case ReviewLineKind::Summary:
        summary = text;
        plain += QLatin1Char('\n') + text + QLatin1Char('\n');
        break;
      case ReviewLineKind::Note:
        plain += text + QLatin1Char('\n');
        html += QStringLiteral("<p style=\"margin:0\">%1</p>").arg(c);
        break;
    }
  }
};

}  // namespace

QString ReviewDialog::Title(int language) { return Tr(language, TextId::ReviewWindow_Title); }

// An empty log drops the coach, so nothing is looked up or requested for it. The stored function
// reads the dialog's own copy of the log, which lets Fill run it again later.
ReviewDialog::ReviewDialog(const GameLog& log, int language, QWidget* parent, CoachService* coach)
    : QDialog(parent), log_(log), language_(language), coach_(log.Empty() ? nullptr : coach) {
  tell_ = [this](ReviewSink& sink) { BuildReview(log_, language_, sink); };
  Build(log.Empty());
}

// No coach is set here, so Fill leaves out its part and log_ stays unused. The function given is
// run twice during construction, by Build and by Fill, and must be able to tell the same review
// again.
ReviewDialog::ReviewDialog(const std::function<void(ReviewSink&)>& tell, bool empty, int language,
                           QWidget* parent)
    : QDialog(parent), tell_(tell), language_(language) {
  Build(empty);
}

void ReviewDialog::Build(bool empty) {
  const int language = language_;
  setWindowTitle(Title(language));
  setModal(true);
  resize(560, 560);

  // This first telling serves the summary alone; Fill collects the lines themselves.
  Collector lines;
  tell_(lines);

  SummaryLabel = new QLabel(this);
  SummaryLabel->setWordWrap(true);
  SummaryLabel->setTextFormat(Qt::RichText);
  SummaryLabel->setText(empty ? Tr(language, TextId::ReviewWindow_NoGame).toHtmlEscaped()
                              : QStringLiteral("<b>%1</b>").arg(Coloured(lines.summary)));
  SummaryLabel->setAccessibleName(lines.summary.isEmpty() ? Tr(language, TextId::ReviewWindow_NoGame) : lines.summary);

  CoachLabel = new QLabel(this);
  CoachLabel->setWordWrap(true);
  CoachLabel->setTextFormat(Qt::RichText);
  CoachLabel->setFocusPolicy(Qt::TabFocus);
  CoachLabel->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  Chart = new CoachChart(this);
  Chart->setAccessibleName(Tr(language, TextId::Coach_Chart));
  // The label shows from the start, as it also says that the coach is still working; the chart
  // waits until Fill has a curve.
  CoachLabel->setVisible(coach_ != nullptr);
  Chart->setVisible(false);

  Lines = new QTextBrowser(this);
  Lines->setReadOnly(true);
  Lines->setOpenLinks(false);
  Lines->setAccessibleName(Title(language));

  CopyButton = new QPushButton(Tr(language, TextId::ReviewWindow_Copy), this);
  CopyButton->setEnabled(!empty);
  CloseButton = new QPushButton(Tr(language, TextId::ReviewWindow_Close), this);
  CloseButton->setDefault(true);
  // Reads plain_ at the moment of the click, so the copy holds what the latest Fill produced,
  // coach's notes included.
  connect(CopyButton, &QPushButton::clicked, this,
          [this] { QGuiApplication::clipboard()->setText(plain_); });
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(CopyButton);
  buttons->addWidget(CloseButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SummaryLabel);
  layout->addWidget(CoachLabel);
  layout->addWidget(Chart);
  layout->addWidget(Lines, 1);
  layout->addLayout(buttons);

  // Connected before the request, so a Ready sent while Request runs is not missed. The key is
  // compared because the service may report on another log. An analysis that Find already has
  // needs no request.
  if (coach_) {
    connect(coach_, &CoachService::Ready, this, [this](quint32 key) {
      if (key == CoachService::KeyOf(log_)) Fill();
    });
    if (!coach_->Find(log_)) coach_->Request(log_);
  }
  Fill();
}

// Brings the window up to date with what the coach has now: no analysis yet, one that ended
// without a result, or a finished one. Nothing is carried over from an earlier run except the
// scroll position.
void ReviewDialog::Fill() {
  const int lang = language_;
  const CoachAnalysis* a = coach_ ? coach_->Find(log_) : nullptr;
  const bool done = a && a->status == CoachStatus::Done;
  Collector lines;
  char text[1024];
  if (done)
    for (const CoachDecision& d : a->decisions) {
      DecisionNote(lang, d, text, sizeof text);
      // If two decisions name the same log entry, emplace keeps the first note. The buffer is used
      // again for the next one, so its text is copied into a QString here.
      lines.notes.emplace(d.entry, QString::fromUtf8(text));
    }
  tell_(lines);

  QString coachPlain;
  if (coach_) {
    const QString heading = Tr(lang, TextId::Coach_Heading);
    QString shown = QStringLiteral("<b>%1</b>").arg(heading.toHtmlEscaped());
    QString spoken = heading + QStringLiteral(". ");
    // A sentence in place of the turning points: still working, not this game, none.
    auto say = [&](TextId id) {
      shown += QStringLiteral("<br>") + Tr(lang, id).toHtmlEscaped();
      spoken += Tr(lang, id);
      coachPlain += Tr(lang, id) + QLatin1Char('\n');
    };
    if (!a) {
      say(TextId::Coach_Working);
    } else if (!done) {
      say(a->status == CoachStatus::NotThisKind   ? TextId::Coach_NotThisKind
          : a->status == CoachStatus::NotFromDeal ? TextId::Coach_NotFromDeal
                                                  : TextId::Coach_Unreadable);
    } else {
      int points[3];
      // Fills points with indexes into a->decisions and returns how many there are.
      const int n = TurningPoints(*a, points);
      if (n == 0) say(TextId::Coach_NoTurningPoint);
      std::vector<int> marked;
      for (int k = 0; k < n; ++k) {
        const CoachDecision& d = a->decisions[size_t(points[k])];
        marked.push_back(d.bout);
        // The same turning point is worded twice: with false for the label and the copied text,
        // with true for the accessible name, where the cards are in words.
        TurningPointText(lang, d, false, text, sizeof text);
        shown += QStringLiteral("<br>") + Coloured(QString::fromUtf8(text));
        coachPlain += QString::fromUtf8(text) + QLatin1Char('\n');
        TurningPointText(lang, d, true, text, sizeof text);
        spoken += (k ? QStringLiteral(" ") : QString()) + QString::fromUtf8(text);
      }
      // One value a bout, a negative one meaning no figure: the spoken list skips it, while the
      // chart gets the curve whole. Adding 5 before dividing by 10 rounds to the nearest, so 437
      // is told as 44 and 434 as 43.
      const std::vector<int> curve = BoutCurve(*a);
      QStringList chartPoints;
      for (size_t b = 0; b < curve.size(); ++b)
        if (curve[b] >= 0)
          chartPoints << QString::asprintf(Text(lang, TextId::Coach_ChartBout), int(b + 1),
                                       (curve[b] + 5) / 10);
      Chart->SetCurve(curve, marked);
      Chart->setAccessibleDescription(chartPoints.join(QStringLiteral("; ")));
    }
    Chart->setVisible(done && a->bouts > 0);
    CoachLabel->setText(shown);
    CoachLabel->setAccessibleName(spoken);
    coachPlain = heading + QLatin1Char('\n') + coachPlain;
  }
  plain_ = lines.plain;
  if (!coachPlain.isEmpty()) plain_ += QLatin1Char('\n') + coachPlain;
  html_ = lines.html;
  // Setting the HTML sends the view back to the top. The position is put back so that a coach's
  // result arriving late does not move the text under the reader.
  const int scrolled = Lines->verticalScrollBar()->value();
  Lines->setHtml(html_);
  Lines->verticalScrollBar()->setValue(scrolled);
}

}  // namespace tarvik::ui
