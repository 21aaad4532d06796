! Reference cases for edit-descriptor reading, produced by the Fortran
! compiler's own formatted I/O. One row per case, tab-separated:
!   R  layout  kind  [line][line]...  result
! kind: I (integers), F (reals), An (texts of length n), with *k for k items.
! result: the values read, separated by blanks (reals as the float's bits in
! hex, texts in []), or ERR (a value that cannot be read) or EOF (the lines
! ran out). Lines are given without trailing blanks: a short line reads as if
! padded with blanks, so trailing blanks never change a result.
program gen_read_cases
    implicit none
    character(len=1), parameter :: tab = achar(9)

    ! integers: blanks, signs, bad fields, overflow
    call one('I5', 'I', '   12')
    call one('I5', 'I', '12')
    call one('I5', 'I', ' 1 2')
    call one('I5', 'I', '-  3')
    call one('I5', 'I', '  + 7')
    call one('I5', 'I', '')
    call one('I5', 'I', '     ')
    call one('I5', 'I', '1.5')
    call one('I5', 'I', '    -')
    call one('I5', 'I', '    +')
    call one('I5', 'I', '  abc')
    call one('I5', 'I', '1-2')
    call one('I3', 'I', '12345')
    call one('I10', 'I', '2147483647')
    call one('I11', 'I', '-2147483648')
    call one('I10', 'I', '2147483648')
    call one('I12', 'I', '999999999999')
    call one('I4', 'I', '  1e2')
    call one('I5.3', 'I', '   42')
    call one('2X,I3', 'I', 'ab 12')
    call one('T3,I3', 'I', 'xx123')
    ! reals: implied decimals, exponents, blanks, signs
    call one('F6.3', 'F', '   250')
    call one('F6.3', 'F', '  2.5')
    call one('F6.3', 'F', '  25')
    call one('F6.0', 'F', '   250')
    call one('F6.3', 'F', '')
    call one('F6.3', 'F', '  -1.5')
    call one('F6.3', 'F', '  -150')
    call one('F6.2', 'F', ' 1 2 3')
    call one('F8.3', 'F', '1.5E3')
    call one('F8.3', 'F', '1.5D3')
    call one('F8.3', 'F', '1.5e-3')
    call one('F8.3', 'F', '1.5d+3')
    call one('F8.3', 'F', '1.5+3')
    call one('F8.3', 'F', '1.5-3')
    call one('F8.3', 'F', '15E2')
    call one('F8.3', 'F', '15+2')
    call one('F8.3', 'F', '  +.5')
    call one('F8.3', 'F', '  -.5')
    call one('F8.3', 'F', '5.')
    call one('F8.3', 'F', '.')
    call one('F8.3', 'F', '-')
    call one('F8.3', 'F', '-0')
    call one('F8.3', 'F', '-0.0')
    call one('F8.3', 'F', '1.2.3')
    call one('F8.3', 'F', 'abc')
    call one('F8.3', 'F', '1E')
    call one('F8.3', 'F', '1E+')
    call one('F8.3', 'F', '1.5 E 3')
    call one('F8.3', 'F', '1.5Q3')
    call one('F8.3', 'F', '0.1')
    call one('F8.3', 'F', '0.3')
    call one('F12.3', 'F', '16777217')
    call one('F12.0', 'F', '16777217')
    call one('F12.0', 'F', '3.4028235E38')
    call one('F12.0', 'F', '1E39')
    call one('F12.0', 'F', '1E-50')
    call one('F12.0', 'F', '1.4E-45')
    call one('F12.0', 'F', '  NaN')
    call one('F12.0', 'F', ' -Inf')
    call one('F12.0', 'F', 'Infinity')
    call one('F5.1', 'F', '123456')
    call one('F5.1', 'F', '1234')
    call one('E10.3', 'F', ' 0.123E+02')
    call one('E10.3', 'F', '     12345')
    call one('E10.3', 'F', '.12345E+02')
    call one('E10.3', 'F', '  1.0+101')
    call one('ES10.3', 'F', ' 1.235E+01')
    call one('F6.3', 'F', '  250  ')
    call one('F7.2', 'F', '100 ')
    ! text
    call one('A4', 'A4', 'abcd')
    call one('A4', 'A4', 'ab')
    call one('A4', 'A6', 'abcdef')
    call one('A8', 'A4', 'abcdefgh')
    call one('A', 'A6', 'abc')
    call one('A', 'A4', 'abcdefgh')
    call one('A2', 'A4', 'abcdefgh')
    call one('3X,A3', 'A4', 'abcdefgh')
    call one('T5,A2', 'A4', 'abcdefgh')
    call one('T20,A2', 'A4', 'abcdefgh')
    ! several items: groups, repeats, positions, '/', reversion, short lines, end of file
    call many('2I3', 'I', 2, [character(len=16) :: '  1  2'], 1)
    call many('2I3', 'I', 3, [character(len=16) :: '  1  2', '  3   '], 2)
    call many('I3,2(1X,I2)', 'I', 5, [character(len=16) :: ' 10 20 30', ' 40 50   '], 2)
    call many('I3,/,I3', 'I', 2, [character(len=16) :: '  1', '  2'], 2)
    call many('I3,/,I3', 'I', 2, [character(len=16) :: '  1'], 1)
    call many('I3,/', 'I', 1, [character(len=16) :: '  1'], 1)
    call many('2I3', 'I', 3, [character(len=16) :: '  1  2'], 1)
    call many('3I3', 'I', 3, [character(len=16) :: '  1  2'], 1)
    call many('I3,T1,I1,T2,I2', 'I', 3, [character(len=16) :: '123'], 1)
    call many('4X,2F4.1', 'F', 2, [character(len=16) :: '    12.5  3'], 1)
    call many('F4.1,2X,F4.1', 'F', 3, [character(len=16) :: '12.5  3.25', ' 1.5'], 2)
    call many('2(I2,1X),I2', 'I', 4, [character(len=16) :: ' 1  2  3', ' 4      '], 2)
    call many('I2', 'I', 3, [character(len=16) :: ' 1', ' 2', ' 3'], 3)
    call many('I2', 'I', 3, [character(len=16) :: ' 1', 'xx', ' 3'], 3)
    call many('I3,1X,A4,2X,F4.1', 'I', 1, [character(len=16) :: '  7 abcd  1.5'], 1)

contains

    subroutine one(fmt, kind, line)
        character(len=*), intent(in) :: fmt, kind, line
        character(len=len(line)) :: rec
        integer :: iv, ios
        real :: rv
        character(len=16) :: av
        character(len=400) :: res
        integer :: n
        rec = line
        res = ''
        select case (kind(1:1))
        case ('I')
            read (rec, '(' // fmt // ')', iostat=ios) iv
            if (ios == 0) write (res, '(I0)') iv
        case ('F')
            read (rec, '(' // fmt // ')', iostat=ios) rv
            if (ios == 0) write (res, '(Z8.8)') transfer(rv, 0)
        case default
            read (kind(2:), *) n
            av = ''
            read (rec, '(' // fmt // ')', iostat=ios) av(1:n)
            if (ios == 0) res = '[' // av(1:n) // ']'
        end select
        if (ios > 0) res = 'ERR'
        if (ios < 0) res = 'EOF'
        write (*, '(A)') 'R' // tab // fmt // tab // kind // tab // '[' // line // ']' // tab // trim(res)
    end subroutine

    subroutine many(fmt, kind, k, lines, nlines)
        character(len=*), intent(in) :: fmt, kind
        integer, intent(in) :: k, nlines
        character(len=*), intent(in) :: lines(:)
        integer :: iv(20), ios, j
        real :: rv(20)
        character(len=16) :: av(20)
        character(len=4) :: a4
        character(len=400) :: res, inp
        character(len=16) :: s
        iv = -99
        rv = -99.0
        av = ''
        inp = ''
        do j = 1, nlines
            inp = trim(inp) // '[' // trim(lines(j)) // ']'
        end do
        res = ''
        if (fmt == 'I3,1X,A4,2X,F4.1') then
            ! mixed kinds: one of each
            read (lines(1:nlines), '(' // fmt // ')', iostat=ios) iv(1), a4, rv(1)
            if (ios == 0) then
                write (s, '(I0)') iv(1)
                res = trim(s) // ' [' // a4 // '] '
                write (s, '(Z8.8)') transfer(rv(1), 0)
                res = trim(res) // ' ' // trim(s)
            end if
            if (ios > 0) res = 'ERR'
            if (ios < 0) res = 'EOF'
            write (*, '(A)') 'R' // tab // fmt // tab // 'IA4F' // tab // trim(inp) // tab // trim(res)
            return
        end if
        select case (kind)
        case ('I')
            read (lines(1:nlines), '(' // fmt // ')', iostat=ios) iv(1:k)
            if (ios == 0) then
                do j = 1, k
                    write (s, '(I0)') iv(j)
                    res = trim(res) // ' ' // trim(s)
                end do
            end if
        case ('F')
            read (lines(1:nlines), '(' // fmt // ')', iostat=ios) rv(1:k)
            if (ios == 0) then
                do j = 1, k
                    write (s, '(Z8.8)') transfer(rv(j), 0)
                    res = trim(res) // ' ' // trim(s)
                end do
            end if
        end select
        if (ios > 0) res = 'ERR'
        if (ios < 0) res = 'EOF'
        write (s, '(I0)') k
        write (*, '(A)') 'R' // tab // fmt // tab // kind // '*' // trim(s) // tab // trim(inp) // tab // &
            trim(adjustl(res))
    end subroutine

end program gen_read_cases
