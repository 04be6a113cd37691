#include "model/enclosureanalysis.h"
#include "model/sealedbox.h"
#include "model/speaker.h"
#include "model/timeresponse.h"
#include "testenvironment.h"

#include <QTest>

#include <cmath>
#include <complex>
#include <limits>
#include <random>

namespace {

using Complex = std::complex<double>;
constexpr double pi = 3.141592653589793;

// The step response of H(s) = s^2/(s^2 + s*w0/Q + w0^2) for t > 0 (from the inverse
// Laplace transform of H(s)/s = s/(s^2 + s*w0/Q + w0^2)), and its derivative, the impulse
// response after the unit impulse at 0.
struct HighPass2
{
    double w0;
    double q;

    Complex at(double f) const
    {
        const Complex s(0, 2 * pi * f);
        return s * s / (s * s + s * w0 / q + w0 * w0);
    }
    double step(double t) const
    {
        const double a = w0 / (2 * q);
        if (q == 0.5)
            return (1 - w0 * t) * std::exp(-w0 * t);
        if (q < 0.5) {
            const double b = w0 * std::sqrt(1 / (4 * q * q) - 1);
            // s/((s + a - b)(s + a + b))
            return ((a + b) * std::exp(-(a + b) * t) - (a - b) * std::exp(-(a - b) * t)) / (2 * b);
        }
        const double wd = w0 * std::sqrt(1 - 1 / (4 * q * q));
        return std::exp(-a * t) * (std::cos(wd * t) - a / wd * std::sin(wd * t));
    }
    double impulse(double t) const
    {
        const double dt = 1e-7;
        return (step(t + dt) - step(t - dt)) / (2 * dt);
    }
};

// A driver without voice coil inductance whose Bl follows from Qes, so that its Qts is
// exactly Qes*Qms/(Qes + Qms).
Speaker idealDriver(double fs, double vas, double qes, double qms)
{
    Speaker s;
    s.setVendor(QStringLiteral("Test"));
    s.setModel(QStringLiteral("Ideal"));
    s.setFs(fs);
    s.setVas(vas);
    s.setRe(6);
    s.setSd(0.022);
    s.setQes(qes);
    s.setQms(qms);
    s.setQts(qes * qms / (qes + qms));
    s.setLe(0);
    return s;
}

} // namespace

class TestTimeResponse : public QObject
{
    Q_OBJECT

private slots:
    void inverseFftIsTheDft()
    {
        std::mt19937 random(7);
        std::uniform_real_distribution<double> uniform(-1, 1);
        for (std::size_t n : {1u, 2u, 8u, 64u}) {
            std::vector<Complex> data(n);
            for (Complex &x : data)
                x = Complex(uniform(random), uniform(random));
            std::vector<Complex> fast = data;
            TimeResponse::inverseFft(fast);
            for (std::size_t t = 0; t < n; ++t) {
                Complex sum = 0;
                for (std::size_t k = 0; k < n; ++k)
                    sum += data[k] * std::polar(1.0, 2 * pi * double(k * t) / double(n));
                sum /= double(n);
                QVERIFY(std::abs(sum - fast[t]) < 1e-12);
            }
        }
    }

    // The closed forms of the second-order high-pass: critically damped, over- and
    // underdamped, at a low and a higher corner.
    void secondOrderHighPass_data()
    {
        QTest::addColumn<double>("f0");
        QTest::addColumn<double>("q");
        QTest::newRow("critical 40 Hz") << 40.0 << 0.5;
        QTest::newRow("overdamped 25 Hz") << 25.0 << 0.35;
        QTest::newRow("Butterworth 60 Hz") << 60.0 << std::sqrt(0.5);
        QTest::newRow("peaked 30 Hz") << 30.0 << 2.0;
        QTest::newRow("ringing 12 Hz") << 12.0 << 8.0;
    }
    void secondOrderHighPass()
    {
        QFETCH(double, f0);
        QFETCH(double, q);
        const HighPass2 h{2 * pi * f0, q};
        const TimeResponse response([&h](double f) { return h.at(f); });
        QVERIFY(!response.isEmpty());
        // The step jumps to 1 at 0 (H is 1 far above the corner): half of it at 0.
        QVERIFY(std::fabs(response.stepAt(0) - 0.5) < 0.01);
        const double length = response.shownLength();
        for (double t = 0.5; t <= length; t += length / 97) {
            const double expected = h.step(t / 1000);
            QVERIFY2(std::fabs(response.stepAt(t) - expected) < 2e-3,
                     qPrintable(QStringLiteral("step at %1 ms: %2, expected %3")
                                    .arg(t)
                                    .arg(response.stepAt(t))
                                    .arg(expected)));
            // Per ms: the closed form's derivative is per second.
            const double slope = h.impulse(t / 1000) / 1000;
            const double scale = h.w0 / 1000;
            QVERIFY2(t < 2 || std::fabs(response.impulseAt(t) - slope) < 2e-3 * scale,
                     qPrintable(QStringLiteral("impulse at %1 ms: %2, expected %3")
                                    .arg(t)
                                    .arg(response.impulseAt(t))
                                    .arg(slope)));
        }
        // A high-pass: the step dies away to 0, and the length shows it.
        QVERIFY(std::fabs(response.stepAt(length)) < 0.02);
        const double oneTimeConstant = 1000 * 2 * q / h.w0;
        QVERIFY(length > oneTimeConstant);
    }

    // A sealed box with a driver without inductance is the second-order high-pass at
    // fc = Fs*sqrt(1 + Vas/Vb) with Qtc = Qts*sqrt(1 + Vas/Vb) (Small), times the
    // pressure far above it: p = rho*Sd*Bl*eg/(2*pi*Re*Mms) at 1 m in half space.
    void sealedBoxIsTheClosedBoxHighPass()
    {
        const double fs = 30, vas = 60, qes = 0.45, qms = 4;
        const Speaker speaker = idealDriver(fs, vas, qes, qms);
        for (double vb : {20.0, 60.0}) {
            const double power = 2;
            const EnclosureAnalysis analysis(speaker, SealedBox(vb), 1, power);
            const TimeResponse response = TimeResponse::of(analysis);
            QVERIFY(!response.isEmpty());

            const double alpha = vas / vb;
            const double qts = qes * qms / (qes + qms);
            const HighPass2 h{2 * pi * fs * std::sqrt(1 + alpha), qts * std::sqrt(1 + alpha)};
            const double sd = speaker.getSd();
            const double cms = vas / 1000 / (EnclosureAnalysis::rhoC2 * sd * sd);
            const double mms = 1 / (cms * std::pow(2 * pi * fs, 2));
            const double bl = std::sqrt(2 * pi * fs * mms * speaker.getRe() / qes);
            const double eg = std::sqrt(power * speaker.getRe());
            const double p =
                EnclosureAnalysis::rho * sd * bl * eg / (2 * pi * speaker.getRe() * mms);

            double peak = 0;
            for (double t = 0.5; t < 60; t += 0.5) {
                const double expected = p * h.step(t / 1000);
                peak = std::max(peak, std::fabs(expected));
                QVERIFY2(std::fabs(response.stepAt(t) - expected) < 2e-3 * p,
                         qPrintable(QStringLiteral("Vb %1 L, step at %2 ms: %3 Pa, expected %4")
                                        .arg(vb)
                                        .arg(t)
                                        .arg(response.stepAt(t))
                                        .arg(expected)));
            }
            QVERIFY(peak > 0.5 * p);
        }
    }

    // With the voice coil's inductance the step has no jump; the impulse response is
    // still the slope of the step, and the step still ends at 0.
    void impulseIsTheStepsSlope()
    {
        Speaker speaker = idealDriver(35, 30, 0.4, 3);
        speaker.setLe(0.8);
        const EnclosureAnalysis analysis(speaker, SealedBox(15), 2, 1);
        const TimeResponse response = TimeResponse::of(analysis);
        QVERIFY(std::fabs(response.stepAt(0)) < 0.15 * std::fabs(response.stepAt(0.3)));
        const double length = response.shownLength();
        const double h = 0.01; // ms
        double peak = 0;
        for (double t = 0.05; t <= length; t += length / 200)
            peak = std::max(peak, std::fabs(response.impulseAt(t)));
        for (double t = 0.2; t <= length; t += length / 200) {
            const double slope = (response.stepAt(t + h) - response.stepAt(t - h)) / (2 * h);
            QVERIFY2(std::fabs(response.impulseAt(t) - slope) < 1e-2 * peak,
                     qPrintable(QStringLiteral("at %1 ms: %2 Pa/ms, step's slope %3")
                                    .arg(t)
                                    .arg(response.impulseAt(t))
                                    .arg(slope)));
        }
        double stepPeak = 0;
        for (double t = 0; t <= length; t += length / 400)
            stepPeak = std::max(stepPeak, std::fabs(response.stepAt(t)));
        QVERIFY(std::fabs(response.stepAt(length)) < 0.02 * stepPeak);
    }

    void nothingWithoutATransfer()
    {
        const TimeResponse none(
            [](double) { return Complex(std::numeric_limits<double>::quiet_NaN(), 0); });
        QVERIFY(none.isEmpty());
        QCOMPARE(none.stepAt(1), 0.0);
        Speaker speaker = idealDriver(35, 30, 0.4, 3);
        speaker.setSd(0);
        QVERIFY(TimeResponse::of(EnclosureAnalysis(speaker, SealedBox(15), 1, 1)).isEmpty());
        const std::vector<double> grid = TimeResponse::timeGrid(20, 5);
        QCOMPARE(grid, (std::vector<double>{0, 5, 10, 15, 20}));
    }
};

VENTARO_TEST_GUILESS_MAIN(TestTimeResponse)
#include "tst_timeresponse.moc"
