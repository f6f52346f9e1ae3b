// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz's arithmetic without a window: rounding of scores, rank and grade texts, and the
// answer shuffle driven by a scripted random source.
#include "app/QuizRules.h"
#include "platform/ErrorBox.h"
#include "platform/Exceptions.h"
#include "platform/Win1251.h"

#include <QtTest>
#include <vector>

namespace {

// Rank texts come back as Windows-1251 bytes, so they are decoded here before they are compared
// with the QString literals of the rows.
QString Unicode(const std::string& bytes) { return Win1251ToUnicode(bytes); }

}  // namespace

// Qt Test pairs a slot with its rows by name, running X once for each row of X_data, so the two
// must be renamed together. Rows share no state. Two scales meet here: ranks use right * 11 /
// total, the score that RankText takes, while grades use right * 10 / total with 11 kept for a
// full score.
class TestQuizRules : public QObject {
  Q_OBJECT

private slots:
  // An exact half goes to the even neighbour: 5 / 2 = 2.5 gives 2, but 7 / 2 = 3.5 gives 4.
  // Rounding halves up would pass the 3.5, 5.5, 7.5 and 9.5 rows, so the rows at 0.5, 2.5, 8.5 and
  // 16.5 are the ones that tell the two rules apart.
  void roundQuotient_data() {
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<qint64>("rounded");
    QTest::newRow("2.5 gives 2") << qint64(5) << qint64(2) << qint64(2);
    QTest::newRow("3.5 gives 4") << qint64(7) << qint64(2) << qint64(4);
    QTest::newRow("0.5 gives 0") << qint64(1) << qint64(2) << qint64(0);
    QTest::newRow("5.5 gives 6 (2 of 4 scaled by 11)") << qint64(22) << qint64(4) << qint64(6);
    QTest::newRow("7.5 gives 8 (3 of 4 graded)") << qint64(30) << qint64(4) << qint64(8);
    QTest::newRow("8.25 gives 8 (3 of 4 scaled by 11)") << qint64(33) << qint64(4) << qint64(8);
    QTest::newRow("2.75 gives 3 (1 of 4 scaled by 11)") << qint64(11) << qint64(4) << qint64(3);
    QTest::newRow("9.5 gives 10 (19 of 20 graded)") << qint64(190) << qint64(20) << qint64(10);
    QTest::newRow("8.5 gives 8 (17 of 20 graded)") << qint64(170) << qint64(20) << qint64(8);
    QTest::newRow("exact quotient") << qint64(110) << qint64(10) << qint64(11);
    QTest::newRow("just below a half") << qint64(49) << qint64(100) << qint64(0);
    QTest::newRow("just above a half") << qint64(51) << qint64(100) << qint64(1);
    QTest::newRow("above 11 (3 of 2 scaled)") << qint64(33) << qint64(2) << qint64(16);
  }
  void roundQuotient() {
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(qint64, rounded);
    QCOMPARE(qint64(RoundQuotient(numerator, denominator)), rounded);
  }

  // The quiz's first score of a file whose count is 0 divides 0 by 0.
  void roundQuotient_zeroByZero() {
    // The exception has to be EInvalidOp, as another type would pass this catch and fail the test.
    // The message itself ends without a full stop, which ErrorBoxText adds.
    try {
      RoundQuotient(0, 0);
      QFAIL("0 / 0 gave a number");
    } catch (const EInvalidOp& error) {
      QCOMPARE(error.Message(), std::string("Invalid floating point operation"));
      QCOMPARE(ErrorBoxText(error.Message()), std::string("Invalid floating point operation."));
    }
  }

  // The score on the ranks' scale, right * 11 / total rounded, as the status line shows it.
  void scaledScore_data() {
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("score");
    QTest::newRow("1 of 4: 2.75 gives 3") << 1 << 4 << 3;
    QTest::newRow("2 of 4: 5.5 gives 6") << 2 << 4 << 6;
    QTest::newRow("3 of 4: 8.25 gives 8") << 3 << 4 << 8;
    QTest::newRow("21 of 23: 10.04 gives 10") << 21 << 23 << 10;
    QTest::newRow("22 of 23: 10.52 gives 11") << 22 << 23 << 11;
    QTest::newRow("0 of 255") << 0 << 255 << 0;
    // 255 * 11 / 1 = 2805, and 2805 - 10 * 256 = 245: the score wraps around and is not capped at
    // 11.
    QTest::newRow("255 of 1: 2805 kept in 8 bits") << 255 << 1 << 245;
  }
  void scaledScore() {
    QFETCH(int, right);
    QFETCH(int, total);
    QFETCH(int, score);
    QCOMPARE(int(ScaledScore(uint8_t(right), uint8_t(total))), score);
  }
  void scaledScore_ofNoQuestions() { QVERIFY_THROWS_EXCEPTION(EInvalidOp, ScaledScore(0, 0)); }

  // The bands are 0 to 3, 4 to 5, 6 to 7, 8 to 9, then 10 and 11 alone. A null QString in a row
  // stands for "no text returned", which is what a score past 11 must give. The junior and senior
  // texts are the caller's own, so plain ASCII words serve for them here.
  void rankText_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("status");
    const QString novice = "Ваш статус: \"Профан!\"";
    const QString operatorPc = "Статус: \"Оператор ПК!\"";
    QTest::newRow("0") << 0 << novice;
    QTest::newRow("3") << 3 << novice;
    QTest::newRow("4") << 4 << "junior";
    QTest::newRow("5") << 5 << "junior";
    QTest::newRow("6") << 6 << "senior";
    QTest::newRow("7") << 7 << "senior";
    QTest::newRow("8") << 8 << operatorPc;
    QTest::newRow("9") << 9 << operatorPc;
    QTest::newRow("10") << 10 << "Статус: \"Хакер!\"";
    QTest::newRow("11") << 11 << "Статус: \"Директор Microsoft!\"";
    QTest::newRow("12 leaves the status") << 12 << QString();
    QTest::newRow("255 leaves the status") << 255 << QString();
  }
  void rankText() {
    QFETCH(int, score);
    QFETCH(QString, status);
    const std::optional<std::string> text = RankText(uint8_t(score), "junior", "senior");
    // Tests isNull and not isEmpty, so that a row could still expect an empty text as distinct
    // from none.
    QCOMPARE(text.has_value(), !status.isNull());
    if (text) QCOMPARE(Unicode(*text), status);
  }

  // Equal counts give 11 ahead of any division, which is why 0 of 0 has a grade while
  // ScaledScore(0, 0) throws. Otherwise right * 10 / total is rounded half to even: 1 of 4 is 2.5
  // and gives 2, 3 of 4 is 7.5 and gives 8. Nothing caps it, so 3 of 2 gives 15.
  void gradeText_data() {
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("grade");
    QTest::newRow("4 of 4 is 11, never 10") << 4 << 4 << "11";
    QTest::newRow("0 of 0 is 11") << 0 << 0 << "11";
    QTest::newRow("1 of 4") << 1 << 4 << "2";
    QTest::newRow("3 of 4") << 3 << 4 << "8";
    QTest::newRow("0 of 4") << 0 << 4 << "0";
    QTest::newRow("19 of 20") << 19 << 20 << "10";
    QTest::newRow("17 of 20") << 17 << 20 << "8";
    QTest::newRow("3 of 2 exceeds 10") << 3 << 2 << "15";
  }
  void gradeText() {
    QFETCH(int, right);
    QFETCH(int, total);
    QFETCH(QString, grade);
    QCOMPARE(QString::fromStdString(GradeText(uint8_t(right), uint8_t(total))), grade);
  }

  // Four accepted draws settle the order and the number left over goes last without a draw. In the
  // first row 0 is rejected, 3 taken, 3 rejected, 1 taken, 0 rejected, 5 taken, 1 rejected, 2
  // taken: eight draws, and 4 fills the end.
  void shuffleOrder_data() {
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<int>("used");
    QTest::newRow("rejects 0 and repeats")
        << QList<int>{0, 3, 3, 1, 0, 5, 1, 2} << QList<int>{3, 1, 5, 2, 4} << 8;
    QTest::newRow("file order") << QList<int>{1, 2, 3, 4} << QList<int>{1, 2, 3, 4, 5} << 4;
    QTest::newRow("reversed") << QList<int>{5, 4, 3, 2} << QList<int>{5, 4, 3, 2, 1} << 4;
    QTest::newRow("long run of rejections")
        << QList<int>{0, 0, 0, 2, 2, 0, 2, 4, 4, 2, 0, 1, 1, 4, 2, 5} << QList<int>{2, 4, 1, 5, 3}
        << 16;
  }
  void shuffleOrder() {
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, order);
    QFETCH(int, used);
    std::vector<int> ranges;
    // Each call records its range first, so the size of the list less one is the index of the
    // current draw.
    const std::array<int, 5> shuffled = ShuffleOrder([&](int range) {
      ranges.push_back(range);
      // Past the script the draws run through 1 ... 5, so that a shuffle reading too far ends
      // and shows in the count of draws.
      const int n = int(ranges.size()) - 1;
      return n < draws.size() ? draws[n] : n % 5 + 1;
    });
    QCOMPARE(QList<int>(shuffled.begin(), shuffled.end()), order);
    QCOMPARE(int(ranges.size()), used);
    // A range of 6 yields 0 to 5, which is why the shuffle has a 0 to reject. Asking for another
    // range would change the sequence drawn from the same random source.
    for (int range : ranges) QCOMPARE(range, 6);
  }
};

QTEST_APPLESS_MAIN(TestQuizRules)
#include "tst_quizrules.moc"
