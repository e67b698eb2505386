// The demo program: no arguments, no files; exit code 0 once the main window has closed.

#include "demo.h"

int main(int argc, char** argv)
{
    zel::TApplication application(argc, argv);
    return zel::RunDemo(application);
}
