// jointblade: the game's executable. Parses the command line and runs the application.
#include "app/Application.h"

int main(int argc, char** argv) {
    return Jointblade::RunApplication(argc, argv);
}
