-- Demo data: a real-estate office, 安居置业, its people, accounts and business. Load it after the
-- database is created with its system data (system.sql).
-- Demo logins: the accounts in gly; every password is "demo" followed by the employee number
-- (for example 1001 / demo1001) and is stored only as an Argon2id hash.

USE qevk_oa;

UPDATE xtsz SET `主标题` = '安居置业办公自动化系统';

INSERT INTO personnel_file (`员工编号`, `姓名`, `性别`, `部门`, `职务`, `电话`, `入职日期`) VALUES
  ('1001', '王建国', '男', '总经理办公室', '总经理', '13800001001', '2008-03-01'),
  ('1002', '李秀英', '女', '总经理办公室', '行政助理', '13800001002', '2012-07-16'),
  ('1003', '张伟', '男', '销售一部', '部门经理', '13800001003', '2010-05-04'),
  ('1004', '刘洋', '男', '销售一部', '置业顾问', '13800001004', '2016-09-12'),
  ('1005', '陈静', '女', '销售一部', '置业顾问', '13800001005', '2017-02-20'),
  ('1006', '杨帆', '男', '销售一部', '置业顾问', '13800001006', '2019-04-08'),
  ('1007', '赵敏', '女', '销售一部', '置业顾问', '13800001007', '2020-06-01'),
  ('1008', '黄磊', '男', '销售二部', '部门经理', '13800001008', '2011-10-10'),
  ('1009', '周婷', '女', '销售二部', '置业顾问', '13800001009', '2018-03-19'),
  ('1010', '吴强', '男', '销售二部', '置业顾问', '13800001010', '2015-11-23'),
  ('1011', '徐丽', '女', '销售二部', '置业顾问', '13800001011', '2021-01-11'),
  ('1012', '孙浩', '男', '销售二部', '置业顾问', '13800001012', '2019-08-26'),
  ('1013', '马超', '男', '租赁部', '部门经理', '13800001013', '2013-04-15'),
  ('1014', '朱琳', '女', '租赁部', '租赁顾问', '13800001014', '2018-07-02'),
  ('1015', '胡军', '男', '租赁部', '租赁顾问', '13800001015', '2016-12-05'),
  ('1016', '郭雪', '女', '租赁部', '租赁顾问', '13800001016', '2022-02-14'),
  ('1017', '何勇', '男', '客户服务部', '部门经理', '13800001017', '2012-09-03'),
  ('1018', '高燕', '女', '客户服务部', '客服专员', '13800001018', '2017-05-22'),
  ('1019', '林峰', '男', '客户服务部', '客服专员', '13800001019', '2020-10-19'),
  ('1020', '罗红', '女', '财务部', '财务经理', '13800001020', '2009-06-08'),
  ('1021', '梁斌', '男', '财务部', '会计', '13800001021', '2014-03-17'),
  ('1022', '宋佳', '女', '财务部', '出纳', '13800001022', '2019-01-07'),
  ('1023', '郑凯', '男', '人事行政部', '部门经理', '13800001023', '2011-02-28'),
  ('1024', '谢芳', '女', '人事行政部', '人事专员', '13800001024', '2018-11-12'),
  ('1025', '韩冰', '女', '人事行政部', '行政专员', '13800001025', '2021-05-24'),
  ('1026', '唐亮', '男', '信息部', '系统管理员', '13800001026', '2013-08-19'),
  ('1027', '冯涛', '男', '信息部', '网络工程师', '13800001027', '2017-09-25'),
  ('1028', '董洁', '女', '权证部', '权证专员', '13800001028', '2016-04-11'),
  ('1029', '萧然', '男', '权证部', '权证专员', '13800001029', '2020-03-30'),
  ('1030', '程琳', '女', '评估部', '评估师', '13800001030', '2015-07-13');

-- Online time in milliseconds; 1012 is locked.
INSERT INTO gly (`管理员`, `个性设置_在线时长`, `锁定用户`) VALUES
  ('1001', 605432707, '0'),
  ('1002', 740730217, '0'),
  ('1003', 97503819, '0'),
  ('1005', 997594810, '0'),
  ('1008', 686444390, '0'),
  ('1010', 117328339, '0'),
  ('1012', 403357268, '1'),
  ('1013', 171018841, '0'),
  ('1017', 781492994, '0'),
  ('1020', 453980477, '0'),
  ('1023', 1027780562, '0'),
  ('1026', 122268069, '0');

INSERT INTO password_hashes (account, hash) VALUES
  ('1001', '$argon2id$v=19$m=65536,t=2,p=1$HL743sz50lCA42mSO21DwQ$PFd4Px/j5rrZos0xlJu2bGpI/DqGgZO1ZxlXVJw4oTc'),
  ('1002', '$argon2id$v=19$m=65536,t=2,p=1$sQMnolPqSAD09/HGew9VoQ$zJdHgbClCXvJMNULcKy3Wsc0M4WcRbmvkWPfCnCUHdA'),
  ('1003', '$argon2id$v=19$m=65536,t=2,p=1$rsHGqMv46p/wRywpH9avcQ$Fn/ZiXG/ZHgaOZhNHPJ46I/g3OcuGywaY0P0yQlBzRE'),
  ('1005', '$argon2id$v=19$m=65536,t=2,p=1$8Hy2AS5Aw4VhqVE/ll7ChA$nftDitxv9DUltODmL/q+hxH1sNIqoM1xVtdWpzmBhMg'),
  ('1008', '$argon2id$v=19$m=65536,t=2,p=1$ASq99BYPMHAisS3MPWh1+w$dG/5x4N/nVvUgCyi1ZoBz+aRWl5kMTa0E7jLmMfEynM'),
  ('1010', '$argon2id$v=19$m=65536,t=2,p=1$7QOHUkvocqP+cy5mQR/suQ$7POEvdaQIY3SVWxBcEBkgNOmVXE+Hzt2RYbgrYkVRuE'),
  ('1012', '$argon2id$v=19$m=65536,t=2,p=1$oGtJYkMAEHaDk0zVpP46pw$b5LBLYxeocodHw+sqWkZ1nKnK3lTyaAblUGO153hUOE'),
  ('1013', '$argon2id$v=19$m=65536,t=2,p=1$IxSEPnZX5iqa+XMQ1cyz2Q$RF9iWW/YuBhKXRofEpGC9LmOqkwJXUHFLJL5BRwUzp4'),
  ('1017', '$argon2id$v=19$m=65536,t=2,p=1$YlyCbm6FZ/7/jGFxGyc9eg$4LlfLrquUQfp9N+eRAZ9X8RLUbjHKyl7lsszjOIWBqw'),
  ('1020', '$argon2id$v=19$m=65536,t=2,p=1$gmYcZAFjdJtM6zqAZVLOhg$yvsKxUXSQ8ESxevhxOtSgOWFG3FKALsEKfv6K8NjwpQ'),
  ('1023', '$argon2id$v=19$m=65536,t=2,p=1$dk1fqcZvqPs9GTjoT3vK2Q$q96IYuL+IuoelcKyN3SNudOlw9richimE38q6AtZ0lA'),
  ('1026', '$argon2id$v=19$m=65536,t=2,p=1$drXF+83OfA0V78zOLQo8Rw$PYSnCJ34kfLzFmbdXxcGV5XKXs/ZVnEl3adGesp6h1E');

-- The office's web site, in the standard menu's 常用工具.
INSERT INTO sys_menu (id, `上级`, `名称`, `状态图片`, `编号`, `工作路径`, `对应文件`, `最新执行接口`, `最新刷新接口`, `排序`) VALUES
  (240, 12, '公司网站', 31, '240', 'https://www.example.com/', '', '', '', 1);

-- Personal settings of some employees; the others start from the defaults.
INSERT INTO gxsz (`员工编号`, `界面外形框位置`, `界面树型框`, `界面主题`, `登陆模式`, `主窗口最小化`, `菜单隐藏`, `主窗口关闭`, `短消息方式`) VALUES
  ('1001', '|-1|301|302|[303]|', '[0][1.2]', '0', '主窗口最大化', '否', '否', '隐藏窗口', '1'),
  ('1002', '|-1|303|', '', '1', '', '', '', '', ''),
  ('1003', '|301|-1|', '[1][]', '0', '普通', '是', '是', '退出', '0'),
  ('1008', '|', '', '1', '主窗口最小化', '否', '', '', '1');

-- Schedule entries in the current month (dates written like 2006年3月7日): some on today, the others on
-- fixed days. A fixed day that is today moves to the next one, so that today holds the same entries
-- on every day of the month (28 is the last day every month has).
INSERT INTO zg_rc (`职工编号`, `日志日期`, `标题`, `内容`, `开始时间`, `提醒`) VALUES
  ('1001', CONCAT(YEAR(CURDATE()), '年', MONTH(CURDATE()), '月', DAY(CURDATE()), '日'), '经营例会', '各部门汇报本周业绩与下周计划', '09:00', '是'),
  ('1001', CONCAT(YEAR(CURDATE()), '年', MONTH(CURDATE()), '月', DAY(CURDATE()), '日'), '签约：滨江花园3-1202', '与买方陈先生签订买卖合同', '14:30', '是'),
  ('1001', CONCAT(YEAR(CURDATE()), '年', MONTH(CURDATE()), '月', DAY(CURDATE()), '日'), '审阅月度财务报表', '', '16:00', '否'),
  ('1001', CONCAT(YEAR(CURDATE()), '年', MONTH(CURDATE()), '月', 1 + (DAY(CURDATE()) = 1), '日'), '月初工作部署', '', '09:30', '否'),
  ('1001', CONCAT(YEAR(CURDATE()), '年', MONTH(CURDATE()), '月', 8 + (DAY(CURDATE()) = 8), '日'), '拜访合作银行', '商谈按揭合作方案', '10:00', '是'),
  ('1001', CONCAT(YEAR(CURDATE()), '年', MONTH(CURDATE()), '月', 15 + (DAY(CURDATE()) = 15), '日'), '季度预算评审', '', '15:00', '否'),
  ('1001', CONCAT(YEAR(CURDATE()), '年', MONTH(CURDATE()), '月', 22 + (DAY(CURDATE()) = 22), '日'), '员工培训', '新政解读与交易流程', '14:00', '否'),
  ('1001', CONCAT(YEAR(CURDATE()), '年', MONTH(CURDATE()), '月', 27 + (DAY(CURDATE()) = 27), '日'), '月末总结会', '', '17:00', '是'),
  ('1002', CONCAT(YEAR(CURDATE()), '年', MONTH(CURDATE()), '月', DAY(CURDATE()), '日'), '会议室准备', '经营例会资料打印', '08:30', '是'),
  ('1002', CONCAT(YEAR(CURDATE()), '年', MONTH(CURDATE()), '月', 5 + (DAY(CURDATE()) = 5), '日'), '办公用品采购', '', '10:00', '否'),
  ('1002', CONCAT(YEAR(CURDATE()), '年', MONTH(CURDATE()), '月', 19 + (DAY(CURDATE()) = 19), '日'), '年检资料整理', '', '13:30', '否'),
  ('1003', CONCAT(YEAR(CURDATE()), '年', MONTH(CURDATE()), '月', DAY(CURDATE()), '日'), '带看：锦绣城2-801', '客户刘女士', '10:30', '是'),
  ('1003', CONCAT(YEAR(CURDATE()), '年', MONTH(CURDATE()), '月', 3 + (DAY(CURDATE()) = 3), '日'), '部门周会', '', '09:00', '否'),
  ('1003', CONCAT(YEAR(CURDATE()), '年', MONTH(CURDATE()), '月', 10 + (DAY(CURDATE()) = 10), '日'), '房源实勘', '翠湖小区三套新房源', '14:00', '否'),
  ('1003', CONCAT(YEAR(CURDATE()), '年', MONTH(CURDATE()), '月', 17 + (DAY(CURDATE()) = 17), '日'), '部门周会', '', '09:00', '否'),
  ('1005', CONCAT(YEAR(CURDATE()), '年', MONTH(CURDATE()), '月', DAY(CURDATE()), '日'), '回访客户王先生', '确认看房时间', '11:00', '是'),
  ('1005', CONCAT(YEAR(CURDATE()), '年', MONTH(CURDATE()), '月', 12 + (DAY(CURDATE()) = 12), '日'), '带看：阳光新城5-302', '', '15:00', '否'),
  ('1008', CONCAT(YEAR(CURDATE()), '年', MONTH(CURDATE()), '月', DAY(CURDATE()), '日'), '二部业绩复盘', '', '16:30', '否'),
  ('1008', CONCAT(YEAR(CURDATE()), '年', MONTH(CURDATE()), '月', 20 + (DAY(CURDATE()) = 20), '日'), '渠道合作洽谈', '', '10:00', '是'),
  ('1013', CONCAT(YEAR(CURDATE()), '年', MONTH(CURDATE()), '月', DAY(CURDATE()), '日'), '租约续签：学府路18号', '', '10:00', '是'),
  ('1020', CONCAT(YEAR(CURDATE()), '年', MONTH(CURDATE()), '月', 25 + (DAY(CURDATE()) = 25), '日'), '发放工资', '', '09:00', '是'),
  ('1023', CONCAT(YEAR(CURDATE()), '年', MONTH(CURDATE()), '月', 26 + (DAY(CURDATE()) = 26), '日'), '新员工入职培训', '', '09:00', '否');

INSERT INTO shortcuts (employee, menu_id, caption, image, sort_order) VALUES
  ('1001', 101, '出售房源登记', 32, 1),
  ('1001', 114, '客户登记', 28, 2),
  ('1001', 175, '我的日程', 19, 3),
  ('1001', 301, '最新房源', 40, 4),
  ('1002', 150, '员工档案', 29, 1),
  ('1002', 187, '发送短消息', 23, 2),
  ('1003', 101, '出售房源登记', 32, 1),
  ('1003', 103, '房源查询', 17, 2);

-- 1001's own, more detailed schedule list on the desktop.
INSERT INTO display_schemes (scheme_number, function_code, employee, name, source_table, default_statement, sort_column)
  SELECT 2, '001_003', '1001', '日程列表（详细）', source_table, default_statement, sort_column FROM display_schemes
  WHERE scheme_number = 1;
INSERT INTO display_scheme_columns (scheme_number, position, column_name, title, width) VALUES
  (2, 1, '开始时间', '时间', 60),
  (2, 2, '标题', '事项', 160),
  (2, 3, '内容', '内容', 220),
  (2, 4, '提醒', '提醒', 50);

INSERT INTO short_messages (sender, recipient, text, sent, is_read) VALUES
  ('1003', '1001', '滨江花园3-1202的买方已同意价格，下午签约。', NOW() - INTERVAL 2 HOUR, 0),
  ('1020', '1001', '本月佣金结算表已提交，请审批。', NOW() - INTERVAL 1 DAY, 1),
  ('1001', '1003', '收到，签约前把合同草稿发我看一下。', NOW() - INTERVAL 90 MINUTE, 0),
  ('1018', '1005', '王先生来电，想改到明天上午看房。', NOW() - INTERVAL 30 MINUTE, 0);
INSERT INTO mail (sender, recipient, subject, body, sent, is_read) VALUES
  ('1023', '1001', '下月招聘计划', '销售一部、二部各需补充两名置业顾问，详见附表。', NOW() - INTERVAL 3 DAY, 0),
  ('1026', '1001', '数据备份完成', '本周数据库全量备份已完成并校验。', NOW() - INTERVAL 1 DAY, 1),
  ('1001', '1003', '季度目标', '请在周五前提交销售一部下季度目标分解。', NOW() - INTERVAL 2 DAY, 0);

-- Data of the sample modules.
INSERT INTO house_listings (listing_code, district, address, layout, area, deal_type, price, status, agent, listed) VALUES
  ('FY2401', '西湖区', '锦绣城5-102', '2室2厅', 74.13, '出售', 198.14, '在售', '1004', NOW() - INTERVAL 7 HOUR),
  ('FY2402', '高新区', '翠湖小区9-2001', '3室1厅', 94.92, '出售', 233.95, '在售', '1005', NOW() - INTERVAL 14 HOUR),
  ('FY2403', '城东区', '阳光新城7-1301', '4室2厅', 99.14, '出售', 333.88, '已成交', '1006', NOW() - INTERVAL 21 HOUR),
  ('FY2404', '城南区', '学府路18号2-704', '1室1厅', 101.93, '出租', 4300.0, '在售', '1009', NOW() - INTERVAL 28 HOUR),
  ('FY2405', '滨江区', '金色家园1-1902', '1室1厅', 66.18, '出售', 159.63, '在售', '1010', NOW() - INTERVAL 35 HOUR),
  ('FY2406', '西湖区', '御景湾4-2004', '1室1厅', 108.1, '出售', 379.23, '在售', '1014', NOW() - INTERVAL 42 HOUR),
  ('FY2407', '高新区', '绿城花苑8-401', '3室2厅', 64.64, '出售', 145.7, '在售', '1015', NOW() - INTERVAL 49 HOUR),
  ('FY2408', '城东区', '滨江花园5-302', '4室2厅', 143.08, '出租', 4700.0, '在售', '1003', NOW() - INTERVAL 56 HOUR),
  ('FY2409', '城南区', '锦绣城3-1701', '3室2厅', 59.45, '出售', 143.68, '在售', '1004', NOW() - INTERVAL 63 HOUR),
  ('FY2410', '滨江区', '翠湖小区9-3001', '3室1厅', 70.98, '出售', 249.4, '在售', '1005', NOW() - INTERVAL 70 HOUR),
  ('FY2411', '西湖区', '阳光新城9-1202', '1室2厅', 132.91, '出售', 310.55, '已成交', '1006', NOW() - INTERVAL 77 HOUR),
  ('FY2412', '高新区', '学府路18号4-2602', '3室1厅', 87.84, '出租', 3200.0, '在售', '1009', NOW() - INTERVAL 84 HOUR),
  ('FY2413', '城东区', '金色家园9-1603', '2室1厅', 139.65, '出售', 437.35, '在售', '1010', NOW() - INTERVAL 91 HOUR),
  ('FY2414', '城南区', '御景湾5-703', '3室2厅', 129.87, '出售', 465.1, '在售', '1014', NOW() - INTERVAL 98 HOUR),
  ('FY2415', '滨江区', '绿城花苑2-801', '3室2厅', 98.09, '出售', 342.0, '在售', '1015', NOW() - INTERVAL 105 HOUR),
  ('FY2416', '西湖区', '滨江花园8-2001', '3室1厅', 73.41, '出租', 3000.0, '在售', '1003', NOW() - INTERVAL 112 HOUR);
UPDATE house_listings SET rooms = SUBSTRING_INDEX(layout, '室', 1) WHERE layout LIKE '_室%';
UPDATE house_listings SET status = '已预订' WHERE listing_code IN ('FY2407', 'FY2412');
-- What the agents did with some of them in the last days.
INSERT INTO listing_follow_ups (listing_id, follow_date, employee, note)
  SELECT h.id, CURDATE() - INTERVAL f.days DAY, f.employee, f.note FROM house_listings h JOIN (
    SELECT 'FY2401' AS code, 1 AS days, '1004' AS employee, '业主同意价格可小幅议价，周末可看房。' AS note
    UNION ALL SELECT 'FY2402', 2, '1005', '已拍摄实景照片，上传至房源相册。'
    UNION ALL SELECT 'FY2404', 1, '1009', '租客询问可否带家具入住，业主同意。'
    UNION ALL SELECT 'FY2407', 3, '1015', '买方交纳意向金，房源预订。'
    UNION ALL SELECT 'FY2412', 2, '1009', '租客已签预订协议，下周一交房。'
    UNION ALL SELECT 'FY2401', 4, '1004', '首次实勘，房屋保养良好。') f ON f.code = h.listing_code;
INSERT INTO clients (name, phone, deal_type, district, rooms, budget_min, budget_max, wish, agent, created) VALUES
  ('陈先生', '13900002001', '买', '滨江区', 3, 0, 300, '学区优先', '1003', NOW() - INTERVAL 5 HOUR),
  ('刘女士', '13900002002', '买', '', 2, 180, 220, '想要锦绣城的两室', '1003', NOW() - INTERVAL 10 HOUR),
  ('王先生', '13900002003', '买', '城东区', 0, 0, 450, '改善型住房', '1005', NOW() - INTERVAL 15 HOUR),
  ('赵女士', '13900002004', '租', '', 1, 0, 5000, '整租，高新区或城南区', '1014', NOW() - INTERVAL 20 HOUR),
  ('孙先生', '13900002005', '买', '', 0, 0, 800, '投资商铺', '1008', NOW() - INTERVAL 25 HOUR),
  ('周女士', '13900002006', '买', '西湖区', 0, 0, 150, '老房翻新', '1009', NOW() - INTERVAL 30 HOUR),
  ('吴先生', '13900002007', '租', '', 2, 0, 2500, '近地铁，可合租', '1015', NOW() - INTERVAL 35 HOUR),
  ('郑女士', '13900002008', '买', '', 0, 0, 600, '御景湾江景房', '1010', NOW() - INTERVAL 40 HOUR),
  ('钱先生', '13900002009', '买', '城南区', 0, 0, 1200, '别墅', '1008', NOW() - INTERVAL 45 HOUR),
  ('冯女士', '13900002010', '买', '', 3, 0, 380, '想要绿城花苑的三室', '1006', NOW() - INTERVAL 50 HOUR);
INSERT INTO client_follow_ups (client_id, follow_date, employee, note)
  SELECT id, CURDATE() - INTERVAL 1 DAY, '1003', '电话沟通，约本周六看翠湖小区9-3001。' FROM clients WHERE name = '陈先生'
  UNION ALL
  SELECT id, CURDATE(), '1003', '带看锦绣城5-102，客户满意，考虑中。' FROM clients WHERE name = '刘女士'
  UNION ALL
  SELECT id, CURDATE() - INTERVAL 2 DAY, '1005', '客户希望预算内有电梯房。' FROM clients WHERE name = '王先生';
-- Viewings of listings, some with the registered clients above.
INSERT INTO listing_viewings (listing_id, viewing_date, employee, client_id, feedback)
  SELECT h.id, CURDATE() - INTERVAL v.days DAY, v.employee, c.id, v.feedback FROM house_listings h JOIN (
    SELECT 'FY2401' AS code, 1 AS days, '1004' AS employee, '刘女士' AS client, '喜欢户型，嫌楼层低。' AS feedback
    UNION ALL SELECT 'FY2410', 2, '1005', '陈先生', '学区合适，价格需再谈。'
    UNION ALL SELECT 'FY2404', 1, '1009', '赵女士', '满意，考虑下周签约。'
    UNION ALL SELECT 'FY2415', 3, '1015', '冯女士', '采光好，准备带家人二次看房。'
    UNION ALL SELECT 'FY2402', 2, '1005', '', '路过客户，随便看看。') v ON v.code = h.listing_code
  LEFT JOIN clients c ON c.name = CONVERT(v.client USING gbk);
INSERT INTO notices (title, body, author, published) VALUES
  ('关于调整二手房交易流程的通知', '自下月起，所有买卖合同须经权证部复核后方可签署。', '1001', NOW() - INTERVAL 1 DAY),
  ('第三季度销售冠军表彰', '恭喜销售一部张伟团队获得第三季度销售冠军。', '1023', NOW() - INTERVAL 3 DAY),
  ('国庆假期值班安排', '假期期间各门店轮流值班，具体安排见附件。', '1023', NOW() - INTERVAL 6 DAY),
  ('新版办公系统上线', '新版办公系统已上线，使用中的问题请联系信息部。', '1026', NOW() - INTERVAL 9 DAY),
  ('消防安全检查通知', '本周五下午进行消防安全检查，请各部门配合。', '1002', NOW() - INTERVAL 12 DAY);
INSERT INTO notice_reads (notice_id, employee, read_at)
  SELECT id, '1001', published + INTERVAL 1 HOUR FROM notices
  UNION ALL
  SELECT id, '1003', published + INTERVAL 3 HOUR FROM notices WHERE title <> '关于调整二手房交易流程的通知';

-- dll_精灵.dll: 1001 (general manager) and 1026 (system administrator) see the whole menu; the
-- others get their departments' folders, the shared folders and the 个性设置 and 密码修改 entries.
INSERT INTO administrators (account) VALUES ('1001'), ('1026');
INSERT INTO menu_rights (account, menu_id) VALUES
  ('1002', 5), ('1002', 7), ('1002', 8), ('1002', 10), ('1002', 12), ('1002', 227), ('1002', 233),
  ('1003', 1), ('1003', 2), ('1003', 7), ('1003', 8), ('1003', 10), ('1003', 12), ('1003', 227), ('1003', 233),
  ('1005', 1), ('1005', 2), ('1005', 7), ('1005', 8), ('1005', 10), ('1005', 12), ('1005', 227), ('1005', 233),
  ('1008', 1), ('1008', 2), ('1008', 7), ('1008', 8), ('1008', 10), ('1008', 12), ('1008', 227), ('1008', 233),
  ('1010', 1), ('1010', 2), ('1010', 7), ('1010', 8), ('1010', 10), ('1010', 12), ('1010', 227), ('1010', 233),
  ('1012', 1), ('1012', 2), ('1012', 7), ('1012', 8), ('1012', 10), ('1012', 12), ('1012', 227), ('1012', 233),
  ('1013', 1), ('1013', 2), ('1013', 7), ('1013', 8), ('1013', 10), ('1013', 12), ('1013', 227), ('1013', 233),
  ('1017', 2), ('1017', 7), ('1017', 8), ('1017', 10), ('1017', 12), ('1017', 227), ('1017', 233),
  ('1020', 7), ('1020', 8), ('1020', 10), ('1020', 12), ('1020', 227), ('1020', 233),
  ('1023', 5), ('1023', 7), ('1023', 8), ('1023', 10), ('1023', 12), ('1023', 227), ('1023', 233);
