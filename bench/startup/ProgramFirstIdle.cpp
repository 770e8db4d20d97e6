// The program's own start-up, ended when its event loop first idles: the same entry, looks and
// files beside the program as app/Vareldo, for instruction counts beside the bare form.
#include "FirstIdle.h"

#include "app/Program.h"
#include "ui/Unit1.h"

#include <memory>

int main(int argc, char* argv[])
{
    return vareldo::RunProgram(argc, argv, [] {
        vareldo::WindowContext context = vareldo::DesktopContext();
        // The configuration and the teaching documents that the build puts beside the program.
        context.exeFolder = QStringLiteral(VARELDO_PROGRAM_FOLDER);
        auto window = std::make_unique<vareldo::T_PRINCIPALE>(std::move(context));
        new vareldo::bench::QuitAtFirstIdle(*window);
        return window;
    });
}
