! Reference cases for formatted writing, produced by the Fortran compiler's own
! formatted I/O. One row per case, tab-separated:
!   W  layout  kind  value  [text]
! kind R: value is the float's bits in hex (then the value in ES form for the
! reader of the table); kind I: a decimal integer; kind A: the text in [].
! [text] is the record the layout writes for that one value, without trailing
! blanks. L rows (list-directed) hold a short name of the item list instead of
! a layout.
program gen_write_cases
    use, intrinsic :: ieee_arithmetic
    use, intrinsic :: iso_fortran_env, only: int32, real32
    implicit none
    integer, parameter :: nrf = 39, nif = 10, naf = 5
    character(len=12) :: rfmt(nrf) = [character(len=12) :: &
        'F10.3', 'F8.2', 'F5.1', 'F3.0', 'F4.0', 'F6.3', 'F1.0', 'F2.1', 'F3.2', 'F5.3', &
        'F12.4', 'F10.0', 'F15.4', 'F8.3', 'F4.1', 'F20.14', 'F45.1', 'F7.5', &
        'E10.3', 'E10.4', 'E12.4', 'E16.4', 'E10.5', 'E8.3', 'E9.3', 'E9.2', 'E7.1', &
        'E11.3', 'E3.1', 'E10.3E3', 'E12.4E1', 'E9.2E1', 'ES10.3', 'ES12.4', 'ES9.3', &
        'ES8.1', 'ES7.0', 'ES16.8', 'E40.30']
    character(len=12) :: ifmt(nif) = [character(len=12) :: &
        'I5', 'I3', 'I1', 'I2', 'I5.3', 'I3.0', 'I6.6', 'I11', 'I12.11', 'I4.4']
    character(len=12) :: afmt(naf) = [character(len=12) :: 'A', 'A1', 'A4', 'A6', 'A10']
    integer, parameter :: nr = 88
    real(real32) :: rv(nr)
    integer(int32) :: iv(17) = [0, 1, -1, 7, 42, -42, 99, 100, 999, -999, 1000, 12345, -12345, &
                                99999, 100000, 2147483647, -2147483647]
    character(len=8) :: av(5) = [character(len=8) :: 'abc', 'abcdef', '', 'a b', 'xyzw']
    integer :: alen(5) = [3, 6, 0, 4, 4]
    real(real32) :: z
    integer :: i, k
    character(len=200) :: buf

    z = 0.0
    rv(1:40) = [0.0, 0.1, 0.125, 0.375, 0.625, 0.5, 1.5, 2.5, 3.5, 0.0625, &
               1.0625, 1.125, 1.375, 0.0001, 0.0049, 0.005, 0.0005, 1.0, 9.9995, 9.99949, &
               99.995, 999.9995, 1234.5678, 12345.678, 123456.78, 1.0e7, 99999.99, 3.14159265, &
               2.0/3.0, 1.0/3.0, 1.0e-5, 123456789.0, 16777217.0, 0.95, 0.995, 9.5, 99.95, &
               0.09999, 0.099999, 999.5]
    rv(41:60) = -rv(1:20)
    rv(41) = ieee_value(z, ieee_negative_zero)
    rv(61:80) = [1.17549435e-38, 1.0e-40, 1.0e-44, huge(z), 1.0e-30, 1.0e30, 1.0e38, 1.0e10, &
                1.0e20, 2.0**70, 2.0**62, 4.6e18, 1.0e9, 9.99999e9, 1.0e-10, 5.0e-10, &
                0.00049, -0.00049, -1.0e-38, -huge(z)]
    rv(81) = ieee_value(z, ieee_quiet_nan)
    rv(82) = ieee_value(z, ieee_positive_inf)
    rv(83) = ieee_value(z, ieee_negative_inf)
    rv(63) = transfer(1_int32, z)  ! the smallest denormal
    rv(84) = 0.015625      ! 2**-6: an exact tie at 5 decimals
    rv(85) = -0.4
    rv(86) = 2.0**24 + 0.0 ! 16777216
    rv(87) = 12.345        ! E10.5 drops the leading 0
    rv(88) = -12.345

    do k = 1, nrf
        do i = 1, nr
            write (buf, '(' // trim(rfmt(k)) // ')') rv(i)
            call row(trim(rfmt(k)), 'R', hexof(rv(i)), rv(i), buf)
        end do
    end do
    do k = 1, nif
        do i = 1, size(iv)
            write (buf, '(' // trim(ifmt(k)) // ')') iv(i)
            call irow(trim(ifmt(k)), iv(i), buf)
        end do
        ! the most negative integer cannot be a literal
        write (buf, '(' // trim(ifmt(k)) // ')') -huge(0_int32) - 1_int32
        call irow(trim(ifmt(k)), -huge(0_int32) - 1_int32, buf)
    end do
    do k = 1, naf
        do i = 1, size(av)
            write (buf, '(' // trim(afmt(k)) // ')') av(i)(1:alen(i))
            write (*, '(5A)') 'W', achar(9), trim(afmt(k)), achar(9) // 'A' // achar(9), &
                '[' // av(i)(1:alen(i)) // ']' // achar(9) // '[' // trim(buf) // ']'
        end do
    end do

    ! list-directed: one item each, and a few lists
    do i = 1, nr
        write (buf, *) rv(i)
        call row('*', 'R', hexof(rv(i)), rv(i), buf)
    end do
    do i = 1, size(iv)
        write (buf, *) iv(i)
        call irow('*', iv(i), buf)
    end do
    write (buf, *) 'Execution successful'
    write (*, '(A)') 'W' // achar(9) // '*' // achar(9) // 'A' // achar(9) // &
        '[Execution successful]' // achar(9) // '[' // trim(buf) // ']'

    ! lists of several items (kind LIST: T:text, I:integer, R:bits of a real)
    write (buf, *) 'year', 1995, 2.5
    call lrow('T:year I:1995 R:40200000', buf)
    write (buf, *) 1, -23, 0.1
    call lrow('I:1 I:-23 R:3DCCCCCD', buf)
    write (buf, *) 'a', 'b'
    call lrow('T:a T:b', buf)
    write (buf, *) 1.5, 'x', 7
    call lrow('R:3FC00000 T:x I:7', buf)

contains

    subroutine lrow(items, text)
        character(len=*), intent(in) :: items, text
        write (*, '(A)') 'W' // achar(9) // '*' // achar(9) // 'LIST' // achar(9) // items // &
            achar(9) // '[' // trim(text) // ']'
    end subroutine

    function hexof(x) result(h)
        real(real32), intent(in) :: x
        character(len=8) :: h
        write (h, '(Z8.8)') transfer(x, 0_int32)
    end function

    subroutine row(f, kind, h, x, text)
        character(len=*), intent(in) :: f, kind, h, text
        real(real32), intent(in) :: x
        character(len=20) :: human
        write (human, '(ES15.8)') x
        write (*, '(A)') 'W' // achar(9) // f // achar(9) // kind // achar(9) // h // &
            achar(9) // '[' // trim(text) // ']' // achar(9) // trim(adjustl(human))
    end subroutine

    subroutine irow(f, v, text)
        character(len=*), intent(in) :: f, text
        integer(int32), intent(in) :: v
        character(len=16) :: s
        write (s, '(I0)') v
        write (*, '(A)') 'W' // achar(9) // f // achar(9) // 'I' // achar(9) // trim(s) // &
            achar(9) // '[' // trim(text) // ']'
    end subroutine

end program gen_write_cases
