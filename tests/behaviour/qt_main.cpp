// The behaviour suite on Qt: the application object as the program's main
// makes it, then the cases.
#include <gtest/gtest.h>

#include "create_forms.h"
#include "forms/t_application.h"

int main(int argc, char *argv[])
{
    forms::TApplication application(argc, argv, calculatorStartupDuties());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
