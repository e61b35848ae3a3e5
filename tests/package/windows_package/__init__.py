"""Checks of the Windows packages, the zip and the installer, run under Wine by
tools/check-package-windows through tests/package/check_package_windows.py."""
