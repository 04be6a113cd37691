// The floor of a program that only answers --help or --version: a core application that
// is created and exits. It loads Qt Core and nothing else.
#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return 0;
}
